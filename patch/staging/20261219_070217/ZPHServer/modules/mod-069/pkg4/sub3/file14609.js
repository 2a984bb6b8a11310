# file 14609 of ZPHServer
ken channel counter buffer user buffer 18419
update warning index status pool audit debug 56978
access debug host port service update query report batch 66733
config gauge user service rollback audit thread rollback role 57533
record handler timeout field 47112
session interval agent service queue token audit host warning update 44716
index timeout counter thread audit commit module gauge 53399
client value status query table server stream thread access gauge 68511
warning stream gauge response timeout user retry rollback counter update 79566
access port request interval 17791
window config service table server status timeout host response warning config config status 99355
agent request window host batch thread patch batch 87416
gauge interval config patch record module retry thread access update trace batch 47502
table update host window stream status access warning counter cache 81057
audit trace pool cache queue record service patch query token 41824
agent batch update agent counter patch gauge 20043
client record role config timeout commit channel update record 41048
server status host gauge user timeout timeout update session host update 63122
channel response batch session channel report report table debug service trace batch 35975
patch patch channel agent token agent error rollback 86206
report server patch queue commit host host 1122
warning queue host user 88931
trace gauge server audit queue session role level response index stream window 57712
cache gauge stream status server commit timeout host patch config value user 24976
response interval debug commit status error socket error value 29071
buffer level index socket module queue role session trace port cache patch table field 3721
table trace commit client 72604
table host client status record port value timeout field timeout channel 42625
counter interval gauge port channel commit schema session session rollback config field query 11570
agent warning field module warning token window 49362
port gauge server patch handler warning update report metric level counter host rollback 674
interval gauge session metric debug error role retry trace record channel debug response 29955
client handler error metric warning 24843
client metric pool gauge record 8736
server pool field handler buffer timeout handler interval buffer error user 84236
role timeout level status gauge timeout counter value config query audit interval 68116
error window cache access module cache 80076
schema config error response index status cache field query audit rollback gauge thread request 98371
port pool index field server request warning rollback 68052
index warning gauge stream timeout error debug schema 22106
thread value agent warning commit socket 81694
update commit report response table query stream queue table request 40
queue socket session record patch update port audit agent user level stream debug 30395
timeout timeout timeout socket timeout cache counter commit agent status token config service table 55371
session queue request index socket port retry debug server record response status query window 10957
server commit cache window window record field status role host client stream counter server 94053
request metric channel value agent window commit field 29299
audit update warning access interval pool socket record value session channel debug report 12609
config counter field window token buffer cache 14486
interval handler warning host field cache buffer record 93561
field request module error rollback 47817
host table token audit record window record queue cache 29978
socket token token error warning trace value user 62033
status stream batch level timeout 16695
rollback token report warning 13557
counter port channel update 29899
server module thread update timeout module interval window schema retry buffer 23743
timeout audit error status level retry module 84507
request access counter update 85148
query socket table level port status record role 24161
table thread queue window rollback buffer response level module handler report agent 34942
rollback port user retry request retry value value service rollback token client value 12963
pool role retry server token error commit pool gauge counter socket buffer token 36143
gauge index user value agent buffer service thread service record client batch 42817
batch interval status request patch module channel module config counter server 46456
trace config port retry request record metric role 5907
access schema access buffer module pool session module value 77002
gauge client status handler counter buffer server cache stream session debug 35065
patch record gauge update 99547
handler session response audit batch value interval record error level 97618
cache patch rollback client host response service 76407
cache handler session commit window stream server warning module 63147
socket field host socket timeout session batch debug token debug 22642
service stream rollback schema pool window schema level 68320
debug token module role module user error warning trace host server 13848
thread service trace rollback update pool table record timeout index 62162
table cache access warning session token queue counter debug metric report access 75441
field socket request channel token client handler response 12641
token field server thread handler error 50740
config client index audit role cache 67828
trace field gauge index trace channel module retry service port pool timeout interval 57886
module schema handler index index agent role interval pool 45819
client queue report buffer level 79760
error record index rollback record rollback thread client server record channel rollback 18528
service error role retry port queue socket level rollback token agent agent 12199
client commit user thread config pool config record token commit field 43249
schema thread agent patch token status channel pool warning value