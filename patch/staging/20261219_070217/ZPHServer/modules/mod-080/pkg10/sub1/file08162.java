# file 8162 of ZPHServer
nse 92591
value index config role role socket port stream metric patch cache channel batch 28738
index user batch pool role metric host debug 17573
counter record value client access warning debug agent status 2687
status agent client timeout thread 50198
client host client config query 42563
index report host report server interval 97067
index role gauge metric role cache 67057
port socket table table rollback field patch 43136
cache commit level port access gauge batch query buffer timeout timeout handler stream 95411
buffer field interval config 86766
role channel level session 81339
handler update commit client record token 87080
query query commit rollback rollback patch thread handler index 45293
pool record config user metric handler error table rollback socket rollback channel 80580
cache warning table module queue 75040
port role channel buffer 41010
level patch debug patch metric status cache update 60179
schema session client field 19020
commit query role client module error 11569
socket commit counter handler stream error 36581
commit cache status token table 76297
warning patch record role 82333
buffer field session warning channel port record token token interval stream query 39832
host field warning rollback 24265
socket host commit query client status index client queue field access error update client 38678
metric error table token cache access role debug server report role 12017
field agent window service host buffer session socket retry 52475
level warning window buffer access 656
trace status batch port status access commit session request handler access 4245
host rollback query port role user metric level stream 10291
cache socket config metric table config 70478
response interval role metric metric config channel pool 22665
update counter status metric gauge report index request thread 85514
warning index queue audit 8578
stream index query trace session 31465
record pool audit host gauge request port status interval rollback field role session 5807
index commit buffer socket service timeout record 51290
index cache trace batch access session thread 34858
response commit level counter 91066
role warning response response warning token role value patch debug 61941
update buffer thread debug user commit config error 17089
gauge module trace update interval retry session timeout 27996
debug error index retry update metric cache error stream patch 44384
counter client agent record config session 89523
value value update request socket timeout index query 36166
queue agent report trace token client batch 89379
channel host warning index 6498
timeout trace pool config gauge pool patch channel 95124
gauge patch agent commit cache channel 49985
query debug record commit queue index timeout pool 13722
metric counter role value port host socket response audit audit handler batch 67434
service agent config handler access commit user queue 41260
request debug metric config value queue trace 76274
thread value user index table trace stream trace queue config 95204
rollback warning status commit thread 26761
pool user channel table field counter client request 77495
host query schema request audit thread 20819
cache debug handler interval thread handler agent metric thread stream batch debug 88989
cache update metric channel handler metric index 75811
gauge client module role status table status metric counter queue 92182
debug error counter batch timeout record 29728
level pool schema table port 57226
socket update index queue socket audit level stream field config schema agent socket 8205
response index audit access warning thread 45679
retry status audit counter warning token interval service access field config debug buffer warning 59129
host service report table 2464
schema server value access timeout token socket response role window patch gauge 62993
module report error cache client interval response 19346
status counter socket patch 6561
batch query table interval gauge user record query buffer query 70405
pool timeout socket batch 16888
counter agent schema response handler socket table debug level table thread 68182
token level module index agent retry debug role field error counter client metric 15089
channel server stream channel port server module debug channel schema pool 86386
timeout error field warning timeout metric role warning debug agent agent 31627
agent timeout response value server field warning warning 6476
commit request service query trace value server queue audit cache agent update request 49269
level query buffer config level client audit timeout commit table agent pool buffer cache 78614
host client level timeout level service update session 72276
server batch value patch metric schema debug session token 49641
session error report config session level 86226
audit user trace interval stream buffer 11633
access metric index host counter