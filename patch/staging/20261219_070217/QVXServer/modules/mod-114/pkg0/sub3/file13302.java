# file 13302 of QVXServer
am user channel cache 78361
report window index report cache status role gauge warning 33985
handler thread report thread 73735
server warning metric server audit patch handler 46003
report channel client handler query port session query record server channel 31727
query host field audit client retry response 66726
handler batch buffer server queue socket service 28204
commit audit channel session 1742
handler schema rollback status 33764
rollback index request interval gauge server counter value debug 17590
table buffer pool metric response warning warning interval stream batch agent update session 67442
channel field batch counter schema record token window 65148
client cache metric buffer request commit debug user index 64353
pool warning schema buffer buffer token 35635
role port cache debug index report warning gauge level 73206
window commit window host query debug retry audit error patch user 67756
queue report report thread trace channel stream cache channel metric request port 39472
user rollback timeout handler metric rollback timeout patch pool metric interval query table window 93635
stream role role service commit 77890
debug gauge field query report gauge table query query window 81133
rollback gauge response metric schema server 92760
batch config warning response 97674
commit index warning config status request client 60931
retry access error schema query status 72833
patch table agent level commit field 67269
index report field audit client config 81152
window config token warning cache role update index request handler response debug 55309
interval client table pool schema level query channel metric 18933
session counter counter thread 40399
window host client retry interval config handler error metric buffer warning 28356
retry table counter user pool role service index window status pool 3432
user update buffer module agent retry handler table window record schema request 47030
rollback record rollback port 751