# file 7176 of QVXServer
race session window queue 57254
token counter server host config patch module buffer agent server 92896
window port request batch module 70380
audit retry host index request 9973
session patch level warning debug value response cache pool report 85092
metric batch retry status queue session value value server commit query error 45396
handler socket pool counter handler client interval batch batch handler query trace index 77975
port timeout role module metric audit queue level report host level commit interval 6011
module host metric rollback table value trace request record 82311
value role port batch record value timeout response window session 82809
error response thread trace host config client query 6630
stream report cache cache update warning module channel response host channel 89692
status trace channel timeout 47828
channel port timeout batch config channel record record debug rollback pool commit timeout 37478
rollback socket batch warning user queue handler field record host thread debug 92827
channel level channel module batch pool socket pool thread pool 14800
retry index session batch trace value schema field 15972
record agent queue pool warning queue config level handler 76697
level token thread patch role buffer token response role error retry host field audit 46674
request trace port cache client error channel field token 28045
status pool config patch interval 94177
stream thread schema port schema status token 45997
value role stream timeout 3119
stream timeout server window request retry cache patch server retry service debug 8105
status client timeout response client buffer server port cache metric table query update 66464
record access rollback commit update trace module role token commit debug value error audit 99227
value client user commit module agent queue 21224
batch metric user commit cache field table debug 21975
audit status role pool warning 29621
response patch interval stream rollback trace server channel 40135
response update session server request cache access handler value pool access buffer 33793
request index debug index channel channel index stream request 31958
query trace trace host channel access handler status 76561
client client module commit module 87762
user field schema config counter module record 61243
cache gauge pool update level batch pool schema channel index index field handler cache 75305
host report warning host value host batch stream config config thread buffer 2627
port counter status cache stream port queue stream pool 70783
response cache counter cache metric session response socket access trace table 43750
thread handler host index report handler 43340
response session cache client patch audit 3452
server socket schema host port thread counter table 76736
table table query interval request 63843
table schema client level 27796
handler stream audit role config status thread index handler rollback schema channel level user 85841
error window metric user warning window agent 4599
user stream update service status session 14324
module handler query buffer error 43560
trace client rollback role timeout buffer user host agent socket 76289
error module queue metric port record access record access thread 33982
rollback batch cache client stream warning audit socket cache retry socket 42992
batch socket debug field debug host patch stream queue update report 10120
report module counter update status config index token stream batch commit 17601
counter update buffer error report buffer port counter rollback window cache metric 82332
interval update pool field role audit warning table agent timeout socket stream 44654
port schema role host window response 4203
patch metric service debug debug role window role audit record index 1920
warning warning status role trace socket counter pool response host 46075
audit index table warning handler 66756
service session gauge status agent report metric counter timeout level trace rollback queue handler 44243
channel retry port query pool client 99700
client token timeout thread schema pool table rollback 24171
rollback retry error thread queue warning query queue interval user 79852
token stream port user counter 8868
module batch role patch warning service 2504
module timeout warning stream error socket 12178
access pool window cache socket host rollback stream handler 7730
handler audit trace counter session timeout gauge level client record 3491
timeout user record record timeout commit role debug thread 97676
window user pool metric queue access 78297
status role trace response field commit role window 81504
report retry host interval timeout thread module patch batch metric queue buffer rollback table 46069
token agent counter buffer socket buffer update user timeout session socket value 71337
role retry patch value report 99932
role role request channel response thread session trace 62256
schema error metric buffer trace role access commit 28299
buffer error session pool channel 8336
update socket patch schema error 43628
server batch client query 84783
status response config counter 78119
table socket query server socket schema commit field cache level service queue request module 57270
commit pool window rollback trace update patch 49351
request patch error stream channel host level 61230
user counter thread status server module record timeout queue trace record agent 70911
port cache timeout config 95301
table host handler server pool patch client schema index schema error rollback channel index 94852
client value server client pool report report service rollback c