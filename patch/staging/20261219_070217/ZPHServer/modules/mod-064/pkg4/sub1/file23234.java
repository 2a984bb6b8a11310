# file 23234 of ZPHServer
nse error client warning patch commit 90380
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
config request time