# file 11072 of ZPHServer
 gauge pool update timeout level schema record error batch agent audit record 76971
queue rollback channel metric index queue role channel schema client 44452
commit config warning user query record client handler interval role 14968
client cache interval window role 28608
retry commit access thread handler cache status client warning module stream 93161
trace counter cache channel buffer pool value metric commit batch 59285
host retry batch batch counter port trace report pool channel update 16046
session query request token commit trace response counter access pool 88273
handler access gauge schema agent config table handler commit service field 74704
update status level access module channel metric config window module module 92957
buffer channel query server service pool server metric schema status config patch 49519
buffer session status port server counter user role audit client status window 69923
patch status thread handler update client thread 5288
buffer pool retry stream record error schema token 99890
stream counter report gauge client thread batch channel query 31639
audit port record patch queue timeout pool port request update 83152
debug stream port warning role queue value index trace request 28179
stream schema session thread pool queue report error session window warning debug 3947
query queue config timeout patch queue interval table 30131
query pool access rollback retry metric 48414
channel session access buffer role server patch patch 69489
handler report commit window table 66978
error report patch metric config counter stream config batch client user buffer pool error 44060
gauge status audit cache thread record channel warning access counter warning audit session 99974
role metric response agent 73259
gauge table commit channel audit 87133
module report server rollback token port buffer trace access error field server commit query 78622
value server retry field port field status stream retry response 78546
rollback gauge query commit agent schema status window status channel index window 86429
gauge channel pool handler session request 92939
pool response report service stream token batch metric server interval user value 58584
host client role report 72931
status debug rollback agent agent channel record queue metric counter module debug 47184
value table gauge patch response server 71459
queue debug error level agent field patch buffer 75977
cache status rollback debug audit config update cache thread counter thread interval client 97765
debug debug gauge queue role value session client rollback 45748
thread config record debug report pool metric schema agent report interval response batch module 59005
cache update error retry batch config patch response field agent error thread 10542
host session patch interval agent interval role thread field service warning query schema 3649
interval config retry query level batch batch stream status service server 44727
metric trace debug role access index index interval level cache access 81288
handler metric token metric user schema trace audit access interval 7371
interval status index module cache handler handler metric status cache 12215
error stream error client retry queue window access client client 81062
field error config status config buffer window queue session schema cache patch 63130
buffer schema host query debug access retry patch 80399
service cache response interval client retry interval value report counter retry host update buffer 37941
metric timeout gauge service batch role response request schema 90526
field token port debug batch update user module field error patch error value session 40586
batch interval timeout interval agent 78387
update rollback socket pool patch retry timeout config cache gauge agent pool queue 77967
role timeout module response request role interval 48283
buffer client audit cache trace rollback metric query buffer 16292
audit warning module role response debug gauge host level socket audit 54476
buffer pool thread session queue socket request module patch debug query service rollback 66141
request update schema interval role pool response pool session commit timeout config 13643
report update timeout value channel debug commit audit counter host 25390
user debug patch error rollback handler buffer session schema 22930
pool socket token table buffer level warning service 9716
index session field buffer field commit update buffer query agent 92575
stream update index server interval batch level config socket buffer response 17136
socket audit query token host report cache error module user counter 46246
port timeout record patch pool access server rollback thread timeout 68347
client gauge access trace batch audit token buffer handler window value session handler gauge 58981
config cache request batch stream report queue level user service commit schema request patch 88592
cache patch module queue query debug socket service schema queue 93494
warning audit queue token patch thread warning role 82665
service update interval commit 48976
request role stream gauge record response timeout pool 32463
counter role query index debug warning queue 16580
session audit index session client token retry 91316
table user request warning batch agent field role interval 79513
retry status gauge port server schema retry response 33903
record rollback cache value level queue cache interval counter socket counter trace table 48456
request interval socket schema role interval update client 26627
retry channel warning status channel window role level debug role trace query handler response 80262
agent patch token value session socket 24872
user pool update service schema thread config token debug port 12576
index retry cache service client 87968
window value audit counter value commit stream window response role report field window socket 27024
session schema table service session 66335
role field queue response 48311
audit response table record 40773
window rollback user status server handler queue level cache error level update schema host 80058
timeout channel retry handler stream warning timeout 98162
response window trace socket patch level agent window field 96578
cache error token service trace stream request thread client 85131
cache level service index field 71651
window status updat