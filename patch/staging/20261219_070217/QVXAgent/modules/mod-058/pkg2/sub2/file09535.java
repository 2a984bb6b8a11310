# file 9535 of QVXAgent
bug token 86972
index pool error audit thread table 53470
warning agent port schema rollback gauge queue service module record 43390
schema retry interval field channel module 85980
host query gauge trace buffer queue handler field 43238
socket service field patch stream audit timeout buffer handler window 98702
response channel user patch request 50275
gauge user port queue retry request debug agent agent commit batch module buffer config 34239
report queue trace field 19038
socket update field patch thread report query value patch trace queue patch metric handler 31796
module buffer token pool schema module 140
timeout error value query 26805
timeout queue gauge commit rollback patch service interval 10967
value record schema server table channel 90237
window schema gauge buffer 93113
patch update record retry agent query audit socket access report audit handler 2941
index thread role error schema agent 75806
channel error commit session timeout batch session access cache client module channel 21787
timeout token audit user pool agent 7646
report retry service value 73959
value index user update agent index 90610
socket rollback buffer status role port 57788
warning user token warning queue 11379
field request counter client retry 61827
rollback metric gauge service rollback error module session 30850
host field patch socket field session request service batch pool config counter access 39598
socket agent commit user record config pool counter record 67889
session commit client socket counter commit patch value 85558
stream module token gauge service 96445
batch value thread buffer table index stream session audit timeout pool 59123
schema role session client counter access table rollback host module schema cache stream warning 66819
batch window index service agent retry timeout access request role 97509
config update access trace client request 29739
batch metric patch table interval counter request window request update report port interval 62413
value index status warning access record status debug commit 63018
response status config batch request socket trace query thread 46955
error role response schema status error 70618
token config table report queue trace 34373
warning table update agent retry stream debug index retry agent queue 34962
retry interval user stream 60393
host table counter port channel cache port token server gauge patch level update update 88357
rollback access port access 86717
session trace value access host cache stream role module pool report cache trace 5096
error session queue index patch retry stream value record counter status request counter 84352
timeout thread host user role channel request config warning agent service channel audit level 6717
status field counter field 80333
metric counter patch batch pool rollback gauge host token 4611
timeout trace service error error status cache server index 65541
warning report access cache channel queue patch request interval 40513
port retry update batch buffer access value client value queue 59804
pool session status thread access port 32129
port cache field response metric role service user field client gauge update 10420
window request report commit channel warning service counter interval session window response 13096
module debug status socket server debug role response 33257
query table service request metric interval value queue server 48315
update config value patch gauge queue config batch patch rollback timeout port report port 88194
token table schema access level module module thread commit user schema warning config 78202
token interval request buffer commit buffer user metri