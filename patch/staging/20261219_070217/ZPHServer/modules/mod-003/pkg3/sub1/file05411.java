# file 5411 of ZPHServer
tch record 62187
window pool channel port rollback value host service batch port 27697
service host table trace window report channel socket interval channel gauge commit retry 42917
counter user access session report retry debug 77220
trace access interval token cache warning 98662
stream agent status update patch schema metric trace report batch rollback trace server 95781
agent module server patch role socket report debug pool channel cache cache buffer retry 45235
buffer value port index port gauge debug 89940
error server stream user 10190
request cache pool audit session request channel 90908
pool record access rollback role stream stream host 11033
value level timeout client update 65824
host queue role queue config batch debug 49337
queue query queue warning schema debug thread 10455
audit server trace queue channel channel status 84446
report report schema schema port host module table agent metric 56178
cache thread response gauge level port 46498
pool field audit table commit module batch queue role interval 70101
value stream record queue request commit interval role 18759
report error level field value 85667
commit host service host interval module service field audit user metric 76583
server access socket user field audit debug timeout pool 22359
port patch service host interval update field host gauge queue 30187
interval debug update channel retry level hos