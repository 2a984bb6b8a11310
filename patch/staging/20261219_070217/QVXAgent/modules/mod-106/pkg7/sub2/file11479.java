# file 11479 of QVXAgent
back metric query user 51809
trace rollback counter counter token commit commit agent rollback retry field debug handler 78489
window warning record debug response module table role debug patch report config 12446
user host timeout stream query metric 46686
value error role query debug value timeout role window host counter host 71778
commit level stream user pool server update 81383
buffer patch counter error table channel server config session service schema record 24146
request request response rollback socket metric queue host server batch table rollback channel 12012
handler server trace table schema status commit commit role 11424
warning retry gauge field channel metric status schema 67247
cache error counter agent status report buffer debug status thread metric token 61694
schema audit response index 38360
agent socket role role socket host index level debug 17373
batch window schema client record timeout table report interval 30876
batch patch patch stream update 79851
rollback level pool warning update client config request access port window retry 70810
rollback user port value table config metric report 5605
user level error window 21314
metric record pool counter status 24695
cache commit host record rollback index 7764
schema session service field update timeout 59336
socket record gauge handler 76591
update schema client cache config pool value trace batch role metric host agent report 12053
trace update error field index 95310
table debug channel request timeout error 96955
role request warning debug host interval pool patch user pool user session patch host 50924
record report audit window index module config schema cache retry 59999
client update table response retry report pool field counter role 54764
retry access socket retry status module channel cache value server metric pool status table 29756
stream cache service level user service index client access config server 59036
channel timeout level commit token port port socket role role record server 69906
rollback update host stream channel access server 5085
service audit schema access socket commit access port pool cache 71756
record agent query rollback server metric metric audit server 4383
client commit metric service retry rollback cache timeout rollback token host 2283
thread response buffer thread 39559
counter index token index commit token config status stream stream port handler status 83534
cache table role response table index trace role server schema error error 52475
field level response request server patch retry interval metric field debug commit service timeout 67198
server agent schema interval stream pool interval 11370
debug port update update 49163
report token window access trace query counter query 25565
commit cache window report schema response patch 18109
update stream host request status query response request index field metric counter 82542
commit stream module config handler index trace retry gauge audit 63652
index rollback channel window level response queue field agent session patch commit handler query 60726
thread report pool update request user thread update error 40791
field schema interval session role metric pool rollback error role module 948