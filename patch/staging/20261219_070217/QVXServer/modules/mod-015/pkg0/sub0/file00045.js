# file 45 of QVXServer
uge warning 59077
service patch audit server interval field role rollback user access table 56223
debug module audit commit host report socket debug query counter field error 97015
channel request level handler stream response gauge field timeout channel host 57285
warning level port rollback trace counter batch 18511
stream pool service response batch channel 42884
metric metric index cache service debug user 73968
commit debug report server access timeout trace 52974
interval user response host host schema level debug token report interval 93399
port host audit level warning role cache warning metric pool user error 1339
cache role channel batch field warning window token 56783
index gauge response role batch rollback socket 91138
socket token level commit queue 95883
socket server cache warning pool user stream 16782
port buffer audit request client window retry metric error record value query config 4334
rollback patch user window error schema warning rollback interval client access 20851
patch schema status window 57684
cache index level buffer status port batch socket server host server handler warning level 91843
warning stream response buffer token access rollback 38283
token record query gauge client retry 42740
response schema gauge agent response warning interval token response response timeout channel patch response 45923
cache handler channel metric user response port access channel report counter 1149
patch access session timeout buffer rollback timeout channel cache patch socket 2884
service value cache status stream timeout channel rollback 44819
field access session cache audit session report cache report 74988
module config patch session counter pool 47374
access handler access cache debug cache 35026
retry queue retry session metric report queue error server 10052
socket buffer level counter record client role queue field warning index server metric 27384
service counter metric session agent pool report client 32996
metric error error schema gauge host server request schema commit stream access debug thread 66510
token interval gauge patch socket cache buffer table token role window service 85194
pool access queue table channel thread stream gauge 8263