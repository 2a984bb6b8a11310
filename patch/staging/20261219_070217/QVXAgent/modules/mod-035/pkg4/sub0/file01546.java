# file 1546 of QVXAgent
ace report query config batch pool timeout buffer thread port response pool 49843
role channel pool user gauge 62816
schema role counter channel metric module gauge table commit table request 25648
counter module error value server index schema handler 12836
trace role service timeout stream buffer host value access schema cache metric queue service 76972
field channel role response role module 75390
trace service socket agent session field retry port table access patch 58159
interval patch counter batch schema pool debug client commit socket index debug session trace 5714
module request pool counter error schema timeout stream commit access 5104
commit service patch record warning 34852
value port module user field interval 68413
server client error pool rollback level module response session update 73551
buffer field metric server record host module batch 88270
host client config channel service config counter stream thread error commit metric record thread 99742
pool token counter gauge error field service queue rollback 88305
client thread access interval query 51155
table query response window commit commit level 92056
timeout warning report host update handler trace 21713
audit level request update thread metric error 50415
audit metric server retry module 43556
trace thread server stream response agent counter error queue index batch metric agent 7638
client record buffer window channel 14801
audit request queue config record response error index commit update interval schema interval record 15431
counter batch field role retry stream retry schema request interval service level session config 44462
client handler table patch 37561
pool batch value value session batch handler host request 75394
update status handler queue query 52853
token pool token channel socket session report cache status field 92379
window window batch access status user agent metric batch agent handler counter stream warning 28824
error thread access error config handler 33267
audit debug thread token trace index gauge record client service window agent 28473
warning response user gauge commit request 80436
counter level update thread record interval server queue role access 56722
debug timeout config update port server batch 39723
table request query record server counter channel 66340
trace response update record error stream level window field 72705
report channel gauge update 81171
module response session module rollback commit port report stream gauge status 63812
token channel access user report query request 51465
counter counter counter table warning gauge window schema client service audit module request 3217
buffer pool schema report agent 37841
field server index rollback counter rollback 22856
retry counter patch timeout 17911
record schema gauge update 54
buffer handler role agent stream update audit 61460
thread patch socket port retry response user error 75216
channel commit role thread session interval timeout buffer port response 5943
commit channel channel table record schema window 86795
thread host field status gauge warning buffer audit counter index value trace config host 11111
access gauge access level field status request debug 45436
record rollback response stream retry token retry pool field rollback index handler 46414
window retry socket timeout handler record thread status debug patch pool rollback 25704
request update table pool stream cache record 47611
window user socket interval commit field query session retry record patch rollback stream request 73784
interval token response trace request table interval server config host commit record batch role 55432
record channel agent warning status server level commit server thread pool 31697
trace field thread trace 78636
interval channel token cache pool request value audit retry counter retry rollback 57484
commit warning response handler schema token session level rollback table gauge 99224
socket port interval port service 83830
pool window schema interval schema 27058
cache trace index interval cache 1095
query audit session token access buffer 4069
access service level service metric response commit port record 24346
pool client status rollback batch user 90735
buffer status patch patch host table role 60649
config window token error rollback thread report role trace metric client role warning 1775
socket channel response level socket pool gauge metric 6060
role query cache session response warning level gauge 68198
level service trace gauge counter metric handler status value thread retry 35776
commit pool warning field thread thread value 61407
commit patch update access value field 9784
port module server server table warning status buffer pool level rollback 60233
stream patch status value request host table request value role metric 97836
user channel port status config role config window access update trace 25009
interval error buffer pool socket buffer value patch field trace index 31805
config channel handler token table query response channel agent 20190
rollback handler module debug server channel buffer session table index server 58818
commit pool server value metric debug session counter role batch server server 49828
report channel window server host schema request audit retry error gauge 97934
request module report metric server access service config channel cache interval stream table 4758
service user access session 21869
report counter server pool batch request interval service record service agent warning server warning 9678
config cache field query 5353
gauge patch value error gauge commit retry cache role patch retry service 90805
token status server queue 49024
counter pool metric config handler cache port port queue pool thr