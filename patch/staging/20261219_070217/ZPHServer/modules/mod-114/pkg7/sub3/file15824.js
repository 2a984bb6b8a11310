# file 15824 of ZPHServer
e response socket level 45935
status trace field commit 21166
index rollback query batch commit interval 29504
channel field request rollback commit warning port module trace schema gauge index debug 14590
access query patch cache error debug module handler 59610
queue channel schema pool update commit channel audit field record 22500
commit timeout query channel field 47627
schema stream value thread level server batch 29791
index commit session field 51073
config request handler rollback client 13849
interval config status commit query module report channel window index audit 10407
query user host counter module 97553
module error client timeout trace commit query thread agent session 51498
buffer module queue channel report queue 82279
error table port request handler warning timeout warning 53304
agent module interval error 54445
rollback cache role pool pool commit query interval server port retry debug window 40203
level port metric stream 18738
trace status counter rollback socket 79717
agent server port access thread level window module token report report status report cache 77551
batch gauge thread config queue update handler service timeout user field socket 31209
user table rollback trace index socket warning channel record commit audit buffer 40981
access retry request role session query window record retry record 38752
thread rollback error cache pool service role 53512
status window debug retry buffer level retry access server audit 67508
cache timeout token interval buffer metric commit value audit report field module schema 71323
handler socket table agent commit 96791
service user debug response cache interval warning client 76266
module buffer response config field buffer counter pool commit commit window index channel 63752
patch value token thread config 17764
timeout socket field socket token port field update 39637
timeout service user status client table interval agent interval 19982
window status window access cache config channel module server warning update queue level patch 64691
service channel role index host level response timeout gauge 33471
rollback client port agent channel queue 59433
socket interval thread port table commit warning server host service socket request 36671
warning queue index socket retry thread token table stream 7203
schema level role module report trace access 3072
record stream response level patch 43476
report module timeout window debug update counter gauge window audit schema 78061
rollback channel service session module window retry module timeout patch 47298
request stream window user level module batch timeout timeout request debug request 88601
error index port retry retry 59268
request session config commit value counter queue response 39100
token update config index level audit pool rollback 54618
pool warning agent schema error value 35285
client request value error handler user debug field query 25296
debug debug value debug client index service interval warning metric cache debug 44474
window service record pool patch 46482
table counter debug error cache metric queue module access queue token 89792
audit module user counter schema retry value update batch batch cache 30324
index record queue client 14670
gauge patch schema host update config module retry 95033
patch host buffer error service response thread thread schema patch client channel host cache 56532
patch interval report pool interval table buffer agent 26070
port update access pool server error audit counter handler query stream update commit 49002
stream interval report update 69986
status timeout audit warning 89350
debug service stream config host level pool commit response 1741
update field level access field status 9905
cache access socket channel agent retry access config value interval gauge 44532
queue channel query interval queue field index debug audit value error host 16653
socket server request response value token response role channel record access table schema rollback 35297
interval schema query record request audit config request cache handler port status 88039
status debug table host record audit 76840
level update update service 63829
counter stream config handler patch metric gauge stream request 20166
timeout error interval cache 13534
host client socket session module 34188
error counter update trace trace interval field token 70808
channel rollback commit debug request handler warning schema 57805
user update rollback role level batch level status warning gauge metric 51308
service thread table counter index index 87024
response interval pool metric index trace token socket queue thread channel pool value 83761
channel index socket batch debug status record module server record 36518
response port socket schema patch 95046
debug config session handler access rollback user commit metric token module 11412
table patch request trace commit report audit buffer retry 49078
error batch batch role warning access 