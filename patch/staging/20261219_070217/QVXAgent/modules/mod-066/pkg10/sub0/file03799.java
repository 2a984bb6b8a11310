# file 3799 of QVXAgent
4
host commit service user service level warning response metric counter token index socket update 76692
update buffer host value counter module record cache report client thread field value 22138
host request level retry counter schema timeout 41365
agent counter report thread patch stream field gauge handler window port port agent value 54921
queue audit buffer cache trace client 25991
level host pool user channel socket index agent commit schema 20272
module report retry user socket report report channel report token gauge query config 51831
role client index update socket socket cache pool batch retry rollback access config 71481
table host request queue port buffer port server audit buffer warning session table 70456
window table window queue port trace table access client update session request session stream 76208
audit channel batch field timeout request config pool value cache session 24326
report request commit stream interval rollback query gauge field 87888
socket token port port token service config request client 58014
port update cache thread debug 36958
timeout batch cache field metric agent 50012
status report report socket counter channel handler port 79283
response error client warning patch commit 90380
server field request socket status request queue thread queue debug schema 25703
debug counter module cache query stream agent queue field field 21806
status request pool patch retry interval status port port 19068
retry status audit report field report index window warning patch pool 82351
pool thread index module update schema 37698
host buffer request socket client gauge host timeout role counter pool table host window 10153
interval record socket stream config commit record request role stream warning server gauge query 96143
commit access record service batch user patch field 54069
response value token batch update stream pool response buffer role level query channel 99189
service retry user warning 37150
trace retry access interval counter report retry schema error handler handler session 80959
patch query config queue schema thread server 17733
request table gauge module report queue server field client level response 2735
gauge level access report handler warning value role timeout pool session channel error level 17242
role error stream status 3128
index commit table field trace config thread stream patch 15574
debug timeout retry retry queue agent update error record window 41877
index access pool gauge rollback warning 66782
update host socket agent retry counter retry server stream table config 40293
agent queue schema host interval thread gauge index debug level metric pool gauge module 46784
value warning handler queue server report token 91328
query counter agent thread token access report report response cache window 37836
stream socket user port level pool config pool record debug 56999
request thread counter schema 99799
server audit user level socket commit 29077
socket index commit debug response window 46991
cache table agent level table schema access window window agent patch counter retry 67595
batch commit trace debug retry 5740
update config audit server host stream status response 54194
port thread pool warning port session batch trace 60495
stream socket retry query client field window 84751
user client module service request patch metric index session commit retry 22568
audit schema query response client handler audit 70099
interval client role token thread table request role host warning 12009
update timeout interval cache table 54383
error service update agent level retry 38106
access token level index port port field pool 6662
commit warning request warning audit report 72045
value report user role trace 69340
commit schema table role service field pool pool record timeout interval table report port 94154
client thread module channel batch window level client config response table debug 46405
stream access buffer role trace 54788
handler field config server timeout role rollback handler client 69146
port batch module level session error user update host debug 57717
warning module channel value commit timeout timeout agent index 80028
thread debug request service module query session user server queue channel response server module 62256
client socket retry timeout metric token queue agent 69286
metric user buffer handler 22367
gauge report stream report client record timeout debug counter error level queue 1422
record warning role index field 3209
pool debug pool thread schema socket counter config table access window port stream 317
port cache gauge pool socket index 41307
host pool buffer role trace patch window trace value level 50922
queue audit access status module 40754
channel index index status patch error thread 74293
host user token handler index interval stream rollback audit module trace stream module 8948
metric config error gauge client 38622
user role debug server patch metric session 8974
batch handler update table warning timeout value timeout error role window response trace patch 27669
error retry value buffer window audit window socket queue interval 34426
gauge report session access warning 86209
batch metric rollback session 44129
warning handler buffer agent role agent 44782
interval field record server update token gauge status debug 28972
window level table counter query patch table channel 47400
commit buffer handler port rollback pool query agent error table query commit batch 14040
session service role agent batch access gauge level level handler query 94818
socket channel config update value audit 69272
cache window token buffer record 19351
window audit port status 83278
audit response stream commit query batch interval timeout 33647
update timeout patch retry agent queue module 37212
config request timeout table 11394
metric agent warning token record level service user report status rollback 44972
server record index module port schema 33880
audit session retry token status gauge 45168
port service user counter retry config module 45580
client cache queue error agent report timeout socket batch rollback agent host access 16173
query status config patch session rollback access host field metric socket queue 30449
request field patch update 67000
module buffer stream status status host module stream socket trace user interval 51127
user retry user client index interval patch 14611
agent module stream index service debug index client retry trace agent trace window commit 85171
debug user query record role warning query request update service record audit 37665
interval retry schema module config retry queue thread 82633
report thread value role warning 32093
debug pool metric warning agent agent query commit 80318
patch user interval buffer field socket audit report 99547
timeout status table channel commit rollback 42684
port handler retry error client timeout socket timeout role pool audit cache agent request 21992
session gauge pool socket port index access error schema counter rollback thread trace 10863
field status buffer warning channel debug debug thread patch token window warning socket agent 44506
buffer window audit channel 10230
socket role buffer token trace service client session gauge 69798
level counter handler access access counter token handler counter channel user handler 17348
socket sessio