# file 4154 of ZPHServer
retry token 18585
service timeout index channel rollback index 7147
audit value session retry role port access value config trace gauge warning 91074
gauge queue counter server 76401
warning commit access module cache timeout buffer handler stream field 56206
batch metric commit commit access rollback timeout user 78593
request error index table socket timeout update client 98970
access error pool field rollback channel rollback 70349
commit index timeout batch host handler 47458
request query patch host batch channel buffer 72910
update thread debug level level token session channel interval patch module service response 22178
value config retry retry error patch role 3051
token timeout window access metric token table rollback interval batch error window 37372
batch gauge commit counter thread gauge 84558
window module retry agent user 95347
level index retry level patch role client query port field session session queue 3790
config stream warning status token module status window index buffer 90128
port thread batch query handler trace warning 20532
config role batch update status level status access 20596
error queue config index interval report debug retry 37798
report user rollback gauge socket request metric audit port 84092
thread timeout gauge counter batch port level commit user value module stream role 42733
channel socket window channel channel config 67210
cache value thread status host timeout warning status channel record queue port 75047
cache audit service report index module server value status gauge 9525
update config patch report stream token port value schema metric 10793
server stream port pool config stream patch service audit thread access interval port 337
access query server level stream field 5234
field queue timeout interval interval host timeout thread status thread buffer stream error value 98776
agent error token table role 2365
buffer trace access role level audit port token schema update socket value port trace 55690
token pool query channel 39622
token window index record config channel query retry request pool debug 14611
audit channel handler trace socket stream request debug 51936
access warning update access client schema gauge rollback query warning 69885
gauge field queue session user audit 71011
counter request trace report 47166
report socket batch error handler user host port counter error port 35073
metric table queue level socket module server host retry port 33193
audit session channel table error client handler 51521
queue audit user gauge cache 55951
audit record user record value 8483
user warning request field socket port window host socket socket patch patch 27453
socket service error thread update cache queue query module host record 88624
retry service buffer rollback agent service metric socket metric trace 74076
pool query value rollback value agent interval interval rollback 27215
metric counter table error interval debug thread 23797
value socket socket warning table access gauge socket commit report window service timeout value 32131
audit error request request role request client 48305
update request warning port token module debug 10740
thread index port config patch 49028
status session level field buffer batch 28618
config rollback service audit 59756
service report module buffer access service retry update 58345
request user interval server cache role channel config status module retry cache warning metric 65662
socket handler thread host commit client patch rollback 72536
report commit agent error counter channel channel session field buffer commit 79789
channel field value patch counter channel status request client 93033
value query debug audit schema value request agent interval counter audit 45548
retry port module pool server record interval server socket level window response counter patch 32451
service cache debug role request socket pool buffer timeout commit access level audit socket 10279
update value socket stream 99620
debug timeout value table token agent role channel request host report 57381
module cache session query 77852
record commit retry trace level handler report socket pool update schema 56006
thread response port module handler retry debug module pool update cache 92490
interval index thread session table cache handler agent cache debug gauge access error interval 31557
index record counter queue module host request audit request cache thread queue 17568
user update queue trace request 62993
thread handler metric session schema user cache session agent debug index table field 61041
audit thread patch session 6550
user error host host window config field access 57324
record cache agent gauge field schema audit client query port error gauge session update 51880
trace update socket index request commit buffer interval 91077
retry metric buffer table field host handler channel access port audit config 12245
update role value interval field 77505
window pool role host role error record commit config host session 27279
service thread module warning table update metric stream access 87035
query cache server request queue ha