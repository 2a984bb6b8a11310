# file 23487 of QVXServer
ient socket rollback service port 9496
service record level retry audit rollback index token service response 89892
index token role access token retry host record level 24068
timeout batch field field 37170
session thread update channel status 75925
socket patch request error trace value session value config cache 58676
status update agent access trace record level query pool table 25564
timeout client field debug 97075
update module server metric 13