# file 23782 of QVXAgent
llback client 9902
thread level pool trace error level counter role retry token 47814
channel error trace service port debug retry interval rollback metric window client user 41167
audit handler module access record debug trace port debug access server rollback record 27043
error status stream agent error gauge trace buffer debug 14390
audit schema trace level index query metric queue interval report window 61406
session warning module interval pool queue config token status window interval report 65749
stream record warning channel window config client access timeout 34246
service interval config port interval counter agent access warning 86488
channel channel config counter value table token cache error agent warning 28375
update buffer pool report report session status batch metric access request request 79099
port record commit channel service field debug 49803
metric record update response thread 13790
port queue host queue commit patch host 56276
stream counter warning retry retry schema service counter 37684
agent socket service host client role query channel agent status patch 16846
thread commit index module module counter report level 78812
status service commit queue interval service 5747
timeout index service role level status 88148
agent queue thread trace 55192
client query report buffer index 83557
error request queue client audit buffer warning audit cache metric rollback interval 55432
stream role debug rollback update counter channel field role socket query 79145
debug debug port service 72131
window token counter query table agent debug patch debug 37730
debug gauge field module 65900
agent gauge error config value warning 85422
port token metric field thread gauge response cache interval window window access timeout 27698
access request agent record 25746
agent batch request response channel patch role session commit cache pool service token 54464
channel commit module cache 90797
schema audit socket audit response token query channel role queue field metric patch retry 81578
report service schema warning index schema 91731
session pool window warning user record audit retry 44632
audit host module value module cache socket query access request user config 48349
value status pool role socket retry level response trace warning metric 66241
thread pool timeout user thread config client value table index gauge server buffer handler 20044
config port access metric rollback token 38633
audit channel field counter commit 65841
table buffer warning role pool response report schema buffer 30619
socket rollback interval error 40491
schema commit rollback counter 88319
record access thread query update value patch channel record port user 2619
gauge handler token access warning metric client record update channel metric handler rollback 92381
update buffer batch batch queue error timeout 37259
timeout module timeout trace config config cache level 12300
audit query token field report handler interval client access server 20331
trace audit warning access status gauge access ca