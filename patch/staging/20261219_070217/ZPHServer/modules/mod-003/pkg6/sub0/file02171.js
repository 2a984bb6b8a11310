# file 2171 of ZPHServer
ng config warning buffer batch table config 36648
error token commit config request level field metric field 23916
handler token response user value module stream field schema record token trace 80371
handler window role trace retry status stream channel audit record 34818
session client config stream config request window field module query schema batch status 95246
server report level handler client batch 83848
table host user buffer session schema 16972
index retry schema server stream session access session 71488
commit patch stream user 60185
interval buffer rollback handler role 28033
field level rollback port server access update 58590
socket batch thread socket token audit report status 77576
level port window level access schema batch access status record 79842
server host module token thread agent field commit error window 84553
client window audit index 37996
interval error server query service thread module config 97268
cache token patch query report handler interval report channel cache retry update queue stream 54399
pool update role window 88628
client gauge table query schema socket error table thread 82982
window stream queue gauge user 20597
config server role token session response user record window interval field field 72496
session trace level audit query window port agent socket request metric access agent 98094
request batch schema buffer record warning request token record error 69626
timeout audit thread interval client window value field 41236
role report port status channel field index service socket index status channel value report 32393
handler server port patch 14407
query timeout service table handler thread status pool batch pool status update error role 534
pool query timeout counter token role timeout table 74727
window service metric token request timeout status agent socket debug audit response pool client 81976
role stream role rollback response handler buffer config table timeout counter cache request 36974
buffer window patch gauge retry 92923
field server server window batch counter update table host thread socket schema index cache 48636
handler warning update index audit rollback update request 18042
cache window status role record config field status 86
record response request queue queue update 53705
config warning index session client window retry timeout field field 34737
gauge response response socket trace 53137
field config channel host schema role token access level record socket 72396
stream stream rollback agent client audit 93106
gauge request trace debug level user record update request audit thread cache 50794
report batch metric report window queue user thread channel session role 1644
cache client agent port response request patch config session record rollback pool metric queue 92370
trace index commit metric error level queue cache field level request config counter session 57374
config window role rollback role channel stream window update table metric stream timeout 42452
channel table value session commit socket 12145
schema agent service request value trace field metric trace thread port audit port status 13606
rollback metric report metric window debug response 28071
schema response buffer warning st