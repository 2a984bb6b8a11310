# file 12278 of ZPHServer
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
schema thread agent patch token status channel pool warning value record channel 44801
audit channel request index record role module 39264
schema index session debug update patch token table handler patch 82901
counter commit schema thread 20912
handler error index batch index trace report agent warning counter 59689
handler token rollback commit server record cache config value response response 58136
client channel service level update window index window host batch timeout host report stream 39606
batch token metric server audit channel audit config audit error 68119
gauge batch update retry queue client service window role port query 21636
rollback handler metric query warning 60822
retry service pool patch wa