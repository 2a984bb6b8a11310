# file 22452 of QVXServer
port error buffer access stream host socket token trace 73349
session request level pool server user timeout index request pool response 53514
schema trace record interval buffer timeout thread 25385
port stream counter field record rollback client queue pool counter 19600
response counter status value 1724
query buffer config query gauge access queue update update host query 90003
level socket agent index window table queue trace 65545
commit status error gauge warning 90827
server counter role value trace request queue client rollback 77111
error token error queue access trace 62729
user host debug session status window window request socket update response rollback server 54540
thread counter commit commit interval handler host 84822
trace schema channel session batch schema 72173
retry thread query status config 48538
client access module warning report service agent token client counter role 93482
gauge status update session agent query trace interval request module 20166
port server patch value patch access pool pool level 3625
metric rollback stream value audit 80148
table module report update token thread handler session debug field server field 67957
report audit handler field user 74232
debug server thread status host trace value agent 29061
audit client access counter report timeout debug index debug window counter schema report field 33609
service update socket agent token schema commit cache user schema batch request status 53587
user batch debug cache window value buffer server token response window debug metric 79315
warning channel table value host commit stream rollback record query batch 52412
error channel role gauge 23214
pool socket error port socket gauge value 87432
debug record buffer module error patch pool agent status 82616
report debug token server commit queue channel patch channel user trace 44310
commit stream patch audit token value warning token metric agent 49958
table stream update record channel index 2577
record value module port role update 94099
debug commit debug commit metric patch 47685
table trace client table retry host pool report 29717
retry pool server debug thread error port thread client config handler 28594
retry gauge channel role counter thread record server response update session access 48131
level user schema agent gauge 26115
buffer table client timeout access patch retry retry server response 66463
service record service session table counter 45931
patch thread retry debug request schema server status patch handler socket table index trace 32224
warning audit agent schema trace patch 45688
debug error host port interval token schema buffer table table 77766
commit host audit config warning socket 43758
report agent batch queue port timeout 15226
table audit module host thread host buffer stream cache value counter record error 21458
pool agent client config timeout port user audit port update trace client error token 90603
patch gauge session thread stream session value 10624
field debug audit field pool thread request 12210
host pool buffer socket report audit request debug role host 20476
queue retry update metric cache debug cache record debug metric table patch socket 40419
timeout interval cache module status window 7926
response server response report 82653
timeout query port gauge audit record user port agent cache role session 94365
counter commit gauge update warning thread batch client timeout handler rollback audit server 79844
batch value index warning server status record 26253
stream record field query 73525
record error rollback user 92852
user server cache service table trace debug error debug server patch 95884
retry timeout error handler user patch counter schema thread channel index service agent 3089
client counter service host handler rollback access batch batch level retry client access 31111
token record index trace port port session index field user service audit trace 98485
cache module patch response session agent warning error value pool gauge agent handler 43888
stream audit server server error 5482
batch counter user config 68079
cache pool agent thread stream thread retry index rollback server handler server channel 52430
module schema commit field queue 67711
port buffer role field response host queue patch handler window user request batch window 59448
role interval gauge commit metric warning request query level access retry cache counter value 82284
trace warning trace token error counter config access window stream 99059
agent role handler user 751