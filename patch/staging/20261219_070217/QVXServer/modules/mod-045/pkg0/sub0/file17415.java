# file 17415 of QVXServer
 timeout index access handler patch stream handler 61148
counter interval rollback agent buffer handler table rollback thread gauge stream thread token 36497
value service query status counter server agent record queue stream audit patch buffer 64256
timeout retry module host audit debug rollback window rollback config 92229
update value debug stream record record 26728
access host user channel update port agent report port 28039
role socket module index timeout access access retry client 8486
field patch agent status 40462
pool level commit token interval commit config commit pool access buffer index host buffer 89741
service buffer record session debug update 91248
update role module value 60509
retry service service cache counter host handler warning 26908
timeout channel schema counter audit queue service 26581
host report thread channel level field access port response token record record index 6498
channel session error update agent client level 87534
audit session record queue 11
request session user query commit batch 58424
level service 