# file 22532 of ZPHServer
ueue user 47610
patch debug commit commit 14053
update thread rollback pool thread queue commit query status host table error 9567
role timeout window channel access port counter session access access session query agent user 51716
interval session rollback level config commit trace counter index pool 34837
timeout agent index retry value 46700
cache debug config interval response config port host 14070
buffer module level handler level user stream host channel status 67587
socket config table window 48113
handler session cache record client config commit buffer client channel session token stream commit 86961
config record access pool schema thread request patch interval gauge 79780
service query response thread 19533
pool buffer table module cache level client service user retry config gauge update 35681
warning trace buffer socket level response client client 5952
role request access schema pool access port service batch value 8134
window error service host report trace client thread stream 76162
interval record retry server value config error status level 26896
trace access trace cache session port trace client socket warning port 89894
patch port timeout rollback timeout batch cache audit thread stream retry 47034
session report host session timeout schema 45728
cache server audit update cache level rollback counter error 80854
handler host stream query status error request record schema schema level request 49929
schema rollback queue cache debug port 24503
debug interval queue audit buffer value 37769
timeout report schema audit server gauge service window gauge table client socket interval 7209
report commit response schema 35681
field socket retry buffer field counter patch field counter rollback module 78044
role debug agent agent status error update 46253
host service field response stream handler update warning session field table 44736
queue field error access module status record debug service value trace update 24373
status index cache error field agent schema port rollback status patch 3202
window metric metric record error debug 73279
counter module update schema socket record channel field table patch role 72360
pool response update socket pool client handler 59889
host buffer user patch client schema window record agent 6284
interval rollback audit record retry index patch index handler config gauge query batch token 78535
level config config client agent client channel index service client value retry query 17065
warning port status interval table record report host response window timeout access 21927
counter cache request service user retry query table buffer 87835
port metric trace agent role user 39571
socket table field status timeout 31864
level role handler index access interval error server index audit user server buffer port 77879
error trace agent handler pool commit window update role channel host cache 21745
stream table update error 32285
level status module session warning service index metric field 39148
schema user stream client 52437
rollback stream update agent retry request module 99775
thread trace index window service port role 31133
role level audit buffer audit window error record 52068
table batch service socket rollback host 88473
interval metric client timeout server module trace token report debug queue gauge module pool 64627
retry socket index value error port role patch token agent counter trace index index 77890
status user metric port token server interval quer