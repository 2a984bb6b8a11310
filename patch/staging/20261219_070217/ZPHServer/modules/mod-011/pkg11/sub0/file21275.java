# file 21275 of ZPHServer
cket cache status trace 28841
port rollback index role thread port audit retry request port retry module port level 35721
token pool audit pool query timeout module socket cache user request access channel service 28897
handler service trace window 70625
rollback field module role update index queue agent host port 96791
queue request gauge counter agent report 64076
table socket metric request 69627
socket host socket commit status status retry port module patch token token 1769
query warning level warning gauge 41740
record token user status counter error rollback report 81644
warning pool level host access module gauge agent record session session 22485
audit level session level schema window host patch 74214
status patch field channel token 4920
rollback agent service buffer queue trace role 9932
counter table counter agent table 22568
buffer interval rollback metric query user 51809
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
role request warning debug host interval pool patch user