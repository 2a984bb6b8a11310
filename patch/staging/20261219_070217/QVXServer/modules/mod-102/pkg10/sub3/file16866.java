# file 16866 of QVXServer
ad interval module stream metric 95841
level request batch window pool 92565
thread service interval cache service 91725
cache update index update rollback retry session rollback pool 70717
rollback patch agent level session trace port user 23410
field value interval value warning 6564
session status warning window pool error report channel 64558
debug status error value request session table 63216
gauge host report request access 21211
timeout server batch gauge schema channel session table debug response 98400
schema update timeout config counter audit retry record error buffer 7497
handler interval schema window table interval retry report record interval 12510
thread role session counter gauge window module metric 52736
field config thread rollback 24134
buffer timeout client port module gauge index session report update gauge trace field 53740
timeout user role thread service index agent index buffer 39726
counter rollback error interval error handler window counter client gauge rollback 9887
stream update request rollback 5655
debug trace query record service interval 84144
warning token interv