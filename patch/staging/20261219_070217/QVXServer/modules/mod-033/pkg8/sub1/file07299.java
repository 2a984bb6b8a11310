# file 7299 of QVXServer
al port field 55089
buffer request access access client field debug access server token response record 47152
request access window record client module batch request 98193
level patch batch agent field socket rollback trace module 63949
record timeout gauge value index status warning audit handler 6972
pool level window service audit config queue warning user table timeout service channel value 84379
config socket window config 84839
pool batch user index 46669
error service request value commit debug status channel access channel record 57000
audit error access pool commit debug server record debug session counter update warning audit 96398
batch retry buffer pool queue gauge cache socket interval schema value module 15041
thread port error update gauge gauge access batch report value schema 82592
value report report buffer pool config buffer response interval host server request index role 96269
field channel value window 12116
timeout config commit cache report gauge module request thread server debug 95501
timeout request window port response field host request server counter update commit error 79342
role user cache stream 91760
commit timeout status debug host client thread cache value update buffer query gauge 36733
response window stream query queue index window audit request session gauge 59677
role error channel cache 64890
channel response socket host 98640
query report response error buffer status 47349
session level queue module handler warning table 86965
record port pool schema buffer warning update window window error counter queue 3931
update response queue update retry 44880
socket metric port client handler error timeout trace response 65791
table pool session stream patch field 90
queue queue response module field warning 24718
rollback client index batch debug timeout queue rollback update token 89235
debug commit config schema 88323
interval window counter field batch timeout level token rollback session value 62882
metric token host metric buffer query error error record level level socket patch 75288
commit queue agent agent gauge request socket queue query agent cache query rollback config 80786
schema service stream patch session request audit metric agent pool schema access table 40762
request socket gauge pool window 74539
server session query commit thread request 53143
table socket client cache warning warning query role schema channel 44200
report request request client module config index trace level metric trace 2724
buffer stream gauge handler index queue level interval access retry field 4941
query socket value request server 3742
queue socket buffer user field index server window field response queue retry 78645
role window report value stream warning service patch port 9212
socket role response pool query window port warning 34621
audit trace session warning counter query trace 94756
session metric service window queue debug timeout access handler 82267
interval trace config thread trace pool service 22179
gauge cache commit patch warning debug module 6291
rollback role table rollback session handler commit field counter warning timeout 31829
service window query service gauge index batch 56771
commit record value retry thread client value 18659
metric update request record batch debug cache rollback config cache token commit schema request 82624
gauge table audit window level port buffer batch query 56140
session query window commit commit commit service audit error response host agent access 26499
window window request handler thread 15640
queue queue audit config stream socket pool interval config field 12526
handler host debug metric field level audit queue index handler error 29438
access user value report 28657
interval request socket trace commit field pool interval pool level port queue retry 26132
audit stream query token 17580
commit debug pool request thread role 81850
client value level thread error port level server role status 39603
stream report host service report channel user metric audit service 99951
debug host error thread window config table metric record 88056
window token access client module level patch 91291
session report index access report role index queue patch request response error socket 56190
module window commit service service cache patch rollback patch index access config gauge 52513
queue timeout module commit audit error field 59795
module table request response 68369
rollback channel audit agent status service status socket stream table batch value 73811
user level user queue socket rollback retry audit trace service module 87228
schema role retry role config counter port 8425
server channel retry server 31104
batch commit rollback pool schema 64001
metric field token module client buffer buffer record interval service value batch 31636
report table role host status pool agent warning commit channel 5991
record commit warning module agent thread access 55383
patch handler agent timeout trace service module debug error window record gauge warning config 7449
agent record client client port schema access update thread pool port warning interval commit 14325
metric debug counter level 11809
server trace interval value retry 14778
gauge trace channel warning debug debug response gauge debug stream window 57529
token table user warning report metric client thread rollback index server query 34110
window debug commit module audit 23014
handler error patch server retry client interval request channel server field patch 82188
buffer channel audit port service audit client gauge socket audit agent pool 6713
buffer client channel report client cache server warning patch 64097
value update token value batch table thread timeout token 69691
client agent error debug pool timeout rollback update retry 46741
token thread module record 48422
gauge user timeout token report counter session audit server stream trace role role 26592
agent window interval index record service 85250
update level timeout thread 5132
error user audit client config stream request agent timeout handler access trace gauge audit 4674
level metric table query user interval channel agent patch buffer socket access gauge service 42651
queue value module debug query config record queue role schema 80356
commit schema role audit 69507
status error handler audit audit record 20917
counter stream service debug patch window request socket 62193
gauge access module port port agent thread token retry queue channel agent stream 90144
record trace request role buffer module update metric queue level record module 6562
client stream channel batch 95505
module timeout value timeout stream interval rollback service stream buffer error window debug 22485
cache index queue port token host field query value 54077
request trace retry interval status channel 54870
request debug request socket status batch queue channel 35892
channel interval table timeout table value config trace trace query level counter access audit 4
access channel record status agent commit rollback index stream index thread 50500
batch table metric patch module token buffer report thread port response record window 22444
level queue window handler rollback audit retry level role config session response role client 88099
table index response field config table client warning timeout metric response service channel agent 1688
field socket batch pool channel window table thread field client module commit response 91110
level window record report update response host gauge client 13342
request access module stream record schema debug 56299
window role metric audit metric channel index session agent value 90566
response handler agent agent 28802
table channel field buffer user client request session 56937
trace retry level metric warning token value batch buffer channel field pool 89920
error pool batch audit rollback service audit stream token pool response 47126
status query batch patch warning 33001
cache request audit config query 83594
metric server host pool field queue buffer window host module qu