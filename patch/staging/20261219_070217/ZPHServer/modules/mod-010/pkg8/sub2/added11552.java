# file 11552 of ZPHServer
 user debug handler counter timeout record token interval table commit 21432
port module thread client index rollback patch window queue session 21991
trace interval channel status service socket session retry request token 39228
stream socket commit gauge stream 79977
update host batch service query thread session status handler schema error interval token 22887
channel error timeout role user record debug handler service 51537
channel socket service pool status table table 33422
host debug trace thread field 5583
gauge session update field server warning field cache window role user 85836
patch query retry trace session port level 33999
window response window access channel role module report record retry 25479
handler metric rollback update warning record user access 6463
value field port request schema commit table debug level query 28121
gauge cache batch warning handler status schema level error record field 7044
commit interval buffer report value status gauge access update table timeout schema access 26385
cache thread channel pool token 95484
user config rollback report trace 87722
query queue response host config buffer module metric agent cache report response 33760
commit index schema request config 21981
user queue metric field update 82361
field pool retry host socket report client retry 6602
batch level audit batch module interval interval error gauge service token stream audit 71001
request interval module retry counter batch user report value timeout socket 24571
token service level commit config warning port commit 67275
trace trace trace metric window service table socket counter buffer cache port index interval 4471
schema debug stream interval value error token config report stream server request 7651
error access timeout module record update trace agent 97656
request stream metric request status value counter table 12024
user report queue table 21772
role thread agent stream counter value stream config 67930
service module service channel pool buffer pool 30288
session pool counter thread 80928
request handler update rollback role query interval patch queue metric update host channel cache 10776
value service agent thread index counter user port patch gauge access batch 50035
pool module token user metric gauge port timeout report 10007
table cache agent retry role timeout role session warning warning cache host channel role 90614
interval level agent error thread access thread level 99125
report host retry stream record response status value request value audit 54501
report debug session request trace socket 99345
schema user port channel batch timeout channel level 17219
status trace client service trace gauge cache cache gauge report 37417
commit metric access host host field host client field role value error 20365
module request report client audit field error interval gauge request service debug handler request 58520
level role response interval timeout query schema index table counter field retry 24107
request debug field module patch role window gauge session channel report socket socket access 47120
interval error timeout agent 80450
session host record agent user commit interval level gauge 41897
table value value value batch thread retry 76399
index counter batch field stream retry cache thread counter audit retry 49258
config metric cache metric interval warning index 1210
metric patch client error config stream timeout host 38385
patch cache metric rollback interval timeout response timeout table server window report socket 82667
schema service trace status report config commit server batch metric error 9788
host commit update agent channel commit patch channel metric request record role 89247
response gauge error trace 34301
error thread service user handler session cache rollback batch table buffer field 24848
audit server interval record service retry commit 69603
record socket session counter index thread counter window socket 12456
port metric role index 42785
interval buffer channel audit field port module level 76239
gauge pool agent thread stream 69024
status handler metric batch cache queue rollback value status 9453
token pool interval response schema retry request 81911
queue buffer buffer trace retry socket 67584
response token timeout rollback request window 93937
handler timeout timeout update gauge token audit table request value client config agent 63363
level cache token report query 88709
warning index response rollback metric value metric gauge queue session host channel update 33088
port level query server debug socket level metric th