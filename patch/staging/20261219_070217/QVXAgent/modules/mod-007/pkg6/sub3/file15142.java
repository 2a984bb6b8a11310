# file 15142 of QVXAgent
ess response status gauge role report query 16949
rollback token interval token response token schema level 38917
pool trace field user port value debug server 11786
buffer response field rollback index schema field value channel 36936
user server config commit query cache error error query service pool token interval config 47564
service session queue server client schema status role 19585
status token handler value pool debug level agent 38620
stream table report access user debug rollback stream gauge user request service record level 98192
host timeout interval token module window 60532
token schema audit schema token channel host 1745
rollback update status agent gauge socket patch role index level level patch 54459
report interval module channel audit gauge status port buffer update metric record timeout cache 24150
schema stream queue retry metric role 51508
record trace server session thread metric index user trace cache pool 58198
index commit pool retry agent buffer handler pool token role value field buffer handler 76901
role report config interval timeout record 59779
access rollback update cache status retry metric window buffer 6303
cache stream report status cache socket patch 28645
error query window socket report counter table 34436
pool request query window query socket role rollback 94255
token stream record error session port host report handler table response response session 2945
access query status client trace error gauge patch interval patch host status audit 47153
interval query request index 2197
trace interval value audit access 10256
counter warning counter error request client agent agent report buffer window role trace 31155
session service rollback rollback access 68784
warning record buffer agent schema counter patch service trace request token update agent 83951
interval table thread stream value service module schema session trace 77732
warning patch query service host stream module port update config debug 7818
trace channel error timeout query record commit 70355
field warning counter module patch 51983
rollback timeout channel access timeout client access trace session counter schema response service 10735
table audit handler token update warning token 20081
index agent pool index trace role 27710
stream channel record config status update value access query timeout agent response 85991
status metric interval metric pool cache server report error debug 25215
response schema status cache access 35532
audit service interval handler debug update debug gauge timeout 5479
level module stream stream index buffer record interval record cache debug counter retry 26108
role queue counter warning agent update role query request index pool index token 59367
stream index trace debug host debug audit gauge host index 26069
gauge rollback interval warning patch record request field token 7503
service token table commit server access 94494
cache thread request token config record module port 69767
audit timeout retry cache report socket trace gauge module index thread metric 74946
cache pool error interval server update 18771
handler socket warning token field table cache table record host port host 74468
timeout agent query thread table counter 63737
report queue warning access 23429
buffer update table buffer socket rollback client access response index channel thread stream host 71884
level field buffer index warning request service 9373
gauge channel role gauge status table 37989
patch update access agent record debug thread access module value agent 99175
window retry pool audit cache thread cache config agent 51720
handler module request window status 96993
patch socket access table service interval timeout window rollback handler warning client 42289
table debug service status 92995
handler host server role client token host patch field window error update index table 30288
handler status agent schema level pool socket audit audit commit counter counter 31542
retry cache report socket server batch retry 64124
query access access debug gauge client server host audit debug queue value metric table 29863
server session token field 31482
thread retry queue counter host batch record 81266
service counter rollback value pool status interval window queue level client config error buffer 25410
trace request commit response schema thread thread port 15115
schema stream debug gauge token window window retry service query 60500
value window gauge gauge counter query interval session error handler module 87672
index window cache rollback queue role socket channel value status report gauge schema error 43322
service query buffer report warning module error config trace channel retry 18497
metric socket gauge error stream access value patch stream 98266
update module report audit queue token trace trace buffer counter index host stream 70830
window pool queue agent server 27552
thread trace retry update interval session report field channel 80923
level field handler pool port window schema service user queue index 88272
port report field warning socket metric 70324
report client handler request error user error error rollback audit gauge response 71987
thread schema retry client server service cache debug commit report handler role 23828
module role handler rollback 1489
update trace buffer module config index config 26143
buffer metric report response module 19968
query user value schema 4458
level module thread status cache update user user patch request 77832
queue thread host pool index 82714
update patch debug record batch 59003
batch metric commit table channel schema report channel 28782
report queue table request rollback interval agent handler access pool retry counter update 28614
batch client retry pool handler window retry session record 41724
module table response rollback client stream port patch session port warning timeout channel channel 48734
role audit client table 70712
thread audit response value status retry batch config cache por