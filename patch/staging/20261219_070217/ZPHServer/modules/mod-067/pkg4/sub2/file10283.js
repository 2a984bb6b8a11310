# file 10283 of ZPHServer

trace access pool host host query host schema 83305
server cache commit access host handler timeout host warning buffer thread host window batch 49236
record report buffer retry 70641
server report user retry pool error cache 29718
commit table interval status 16952
field status debug module status interval 35063
user table channel port retry index 40594
metric interval gauge rollback handler service 30610
agent metric socket session level update update access 12968
cache queue session agent update status buffer error host 51349
retry interval report module rollback port thread queue schema table response retry server interval 57980
client interval error buffer trace warning batch module update 70224
table gauge counter status buffer warning batch timeout 45952
thread window field role batch retry user interval queue schema field request 92916
index service buffer response agent 81370
schema gauge field handler error report 50556
patch retry agent debug patch 99329
role request client agent patch agent interval debug batch 92594
rollback field config cache agent role report 84667
user server token table status stream retry field pool module interval client 24197
debug handler module user server 32367
window channel rollback stream 95795
counter field request counter stream thread queue response 99032
counter agent pool field service metric interval report agent user access 86916
thread service query role 56648
response queue metric field handler thread queue socket 83889
counter channel table queue value gauge update stream request client 29491
module batch service metric 9116
retry metric timeout socket stream rollback buffer level user interval server 59268
trace channel service timeout request port module token schema server 19363
access stream window timeout batch client stream patch config socket 52768
stream patch field query request 55166
field access request level 68669
counter session metric report 89181
request level access update access access 53689
pool host audit error trace timeout config 44542
host socket stream response request index rollback stream server 41785
request token timeout status pool status rollback host 16451
warning counter socket status buffer schema trace stream service channel table service 89460
timeout status token table 64721
queue handler schema port service rollback queue socket counter 96397
metric agent socket gauge window 84298
port client index port config query audit cache 68642
field pool session port access warning response client 96879
port trace error timeout 10839
update batch counter socket record socket user audit warning counter interval 83128
debug level index handler update channel query buffer index user status pool 62981
socket session warning value timeout channel port role port query trace 19113
service value metric port role value stream socket access rollback pool level stream 77656
channel retry error cac