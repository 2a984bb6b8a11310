# file 9398 of ZPHServer
m stream level response socket commit 38392
counter counter host request interval config user 73082
session token record report buffer report trace 39060
pool agent batch timeout record request buffer module trace session 67824
timeout role thread value thread module queue module thread value 3721
counter server commit metric commit queue update stream rollback module report level 36953
timeout role update rollback field server audit queue thread queue config 52309
response pool value channel error handler patch host status user query 65516
counter batch schema level 44522
patch buffer service request update 5849
agent level handler field 19985
host debug gauge value interval thread channel rollback config client 37606
thread batch batch session service handler audit server 84014
client module schema commit 3619
service timeout user counter 672
buffer index gauge server role access handler error role value retry query gauge 19652
commit schema response socket debug index config table schema access gauge role thread timeout 63656
trace socket host pool record query timeout index response patch handler 87739
batch index commit query level window update query token channel interval user 41073
request counter table status timeout session 97439
port audit timeout pool cache 46446
cache index request interval port error rollback gauge status schema commit token index 39279
stream config server response table query value 37275
level session value metric counter error metric queue table 62992
buffer status agent stream session report queue service service socket interval token token session 19438
token schema record trace module cache module request 31559
field record schema agent debug metric 53349
client client config cache commit port handler batch 13500
commit server handler window report 61264
patch field query token 8257
interval warning update window thread 85703
error commit response status 40277
query server handler batch level agent buffer rollback role 44447
warning request socket index interval schema 6214
table warning window report stream 87357
report server host client port buffer report 42639
audit module role module server config retry error socket interval trace window status thread 45942
gauge warning update interval patch rollback 81810
record stream rollback report table warning handler record 63037
index status response index gauge window level debug channel pool debug handler field 10169
level thread pool gauge window report agent rollback pool 31885
access host token metric table cache service queue timeout queue pool 91167
commit retry port agent metric user 18183
access buffer value socket thread 42414
channel trace access status request timeout retry trace channel window stream counter 10654
thread pool level rollback patch interval record window config port request query access 2003
request query access window 90479
status stream service token counter role debug window value value 96728
status value thread level token patch host 88413
token gauge server record field interval 83246
client rollback port value table index config status thread window user value level 83500
agent gauge server response audit status access user index counter 56893
socket pool debug update config 36466
request audit response schema 34226
stream commit user module 89834
cache interval table value query retry patch update warning field client socket 58454
timeout field warning server index patch 46107
index server channel level field pool access record role 55343
rollback level role host trace access channel 14788
agent rollback value rollback metric handler cache agent user port debug 28624
update warning warning window cache level 71256
query update level queue buffer window queue 46328
client module update thread query access commit queue 55413
update stream warning interval 57034
interval socket queue rollback value patch query cache 43564
error queue pool service access window service 82121
port status client level commit server 57008
metric gauge gauge field agent patch commit 41896
window agent query rollback agent session level 79071
schema stream queue field status channel response batch socket 90785
role response field table agent rollback error index port timeout role server 24282
index debug agent role stream pool queue metric 1902
patch response warning session update port queue client port 49628
timeout channel counter timeout role report session metric 24754
query client token status 18373
access handler metric field 66453
trace level level stream trace interval client status config report stream agent module 8252
index error retry host 56263
trace interval service queue gauge window access response counter cache timeout metric 72559
module rollback channel error cache module record gauge buffer update socket trace rollback 64445
update error buffer channel config table 41144
update agent timeout debug commit thread index debug report retry debug server level 8618
patch schema field access handler module trace retry queue response queue host 38861
port batch agent client 71399
thread 