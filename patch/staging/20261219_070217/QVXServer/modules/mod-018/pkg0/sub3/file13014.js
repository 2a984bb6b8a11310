# file 13014 of QVXServer
ic buffer rollback window timeout user warning audit commit response 40773
query table batch window token pool status 89999
token batch cache report schema level socket stream 62509
rollback gauge timeout queue counter retry 38665
channel schema index value gauge agent level thread buffer rollback port index error 99903
port module gauge config schema report value host retry rollback retry warning token module 48727
client retry index access token handler debug status buffer cache role retry token 61902
record gauge rollback audit table counter value query schema metric error queue 38864
pool interval thread session schema rollback host request role request queue 72957
record index record pool record schema agent debug buffer 17283
service thread field record update cache gauge socket thread debug 68227
audit session role response 17869
query record patch session response field timeout 1553
retry handler patch batch audit commit 62795
trace value update trace table 92728
role interval warning stream 20234
service retry query warning field counter queue server value socket session service client session 99173
service timeout record socket batch trace metric warning user port value host response 97913
queue commit trace patch retry debug handler agent record gauge status 17125
pool request config cac