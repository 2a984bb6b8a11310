# file 22949 of ZPHServer
ecord 24796
level timeout token module retry buffer error table port record response patch error 16204
counter interval table service session index handler client window role field schema cache 52989
handler request response update record index debug cache update patch metric 25785
port role interval schema record level rollback port debug 7684
host token token value 77446
response warning metric commit host index rollback value record warning service thread 15789
trace report query config batch pool timeout buffer thread port response pool 49843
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