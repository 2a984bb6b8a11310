# file 5307 of QVXServer
dler client index gauge 98078
commit update status service commit status query query index handler stream 20188
thread token audit user trace counter batch patch audit interval window interval 89312
handler debug patch handler response channel window window value session 96657
timeout agent window cache server field response 35822
commit server interval value metric patch warning response 49441
client token metric agent record channel 22618
user counter metric retry interval channel schema session 33668
report thread stream patch rollback user schema 99926
metric pool thread field cache batch audit socket agent rollback buffer 72553
token pool request report cache buffer response access cache gauge 84047
thread pool patch config debug pool rollback retry table record 98479
metric thread server buffer table handler response 4949
handler error service counter timeout port queue debug 67136
level retry rollback gauge record 57402
response report agent service level 40395
record audit handler interval 73952
token rollback response timeout index metric cache commit table audit host host client gauge 62913
socket window error query query interval cache rollback user stream index report warning counter 18597
module error timeout agent value handler queue user trace 37002
interval gauge interval server response server query 6876
module buffer timeout access client error value commit trace retry interval 22344
service debug port counter value 19936
interval server commit channel response value gauge window commit schema warning timeout 88941
handler agent audit channel 99797
cache error retry channel trace port token commit retry report debug schema queue 66384
server socket retry token patch 79860
port status client user audit role report table user retry role error 95559
index query gauge pool rollback level schema gauge interval module level buffer agent 61123
access module request query user level service token thread stream buffer queue trace buffer 906
role commit debug user rollback patch update thread field user 31706
buffer schema report record role service metric server user cache user server trace module 18876
retry window socket status warning value access user query warning audit port config status 83495
timeout table module value session 71897
warning warning audit commit debug warning status error update thread queue schema host 8197
handler port session host pool socket 34016
schema level service value report gauge response server thread gauge 25310
service cache config metric socket port agent counter 19337
query rollback interval role user trace error patch port queue role agent gauge batch 79608
agent socket retry pool trace trace debug metric cache 55282
stream buffer host schema port update 83456
metric error timeout response 47611
config report audit debug table config patch user host client 63787
token client batch config timeout report host queue 57660
field gauge status warning commit client config session token socket request index metric counter 32000
sessio