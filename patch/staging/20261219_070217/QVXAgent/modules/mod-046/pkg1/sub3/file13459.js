# file 13459 of QVXAgent
56330
channel host buffer counter field service socket cache buffer window agent socket window 49830
schema patch handler queue status 4871
field request role record counter request service schema server server user 822
access host interval interval access host interval query pool channel role 21602
table queue queue status service window 64748
retry client schema handler 33092
socket window thread agent status config report field update query 98291
trace commit update record value client retry cache debug index 63600
handler socket metric cache pool 43425
stream agent schema warning field index field 17504
debug access patch response queue request batch session pool queue user gauge 22912
module user rollback status value rollback index cache client queue 33565
debug client batch cache 71996
gauge query error error warning service role session role retry warning 70047
schema pool warning interval socket patch thread field 34718
trace request host index debug stream timeout client token port session field host queue 64260
rollback timeout thread retry socket report 57707
access batch channel metric 19404
debug module index rollback counter status client metric 9665
patch client batch counter service value metric record 63276
buffer update role commit metric access port client module 70441
thread server queue access service retry 67765
report report client error field session 47272
update timeout report level debug warning token 54955
status buffer role trace batch session patch field socket host socket warning server record 25002
status gauge stream query table value value value timeout host commit module 67063
thread user status socket 52191
access report cache commit batch host channel 14882
stream timeout request socket request report config trace update request request commit metric 55117
user queue warning trace socket debug user cache window update 5627
gauge update pool thread 47672
module response trace query config host schema value server port interval 97755
level module client cache query value debug 7623
schema port config table metric role report level audit role role user buffer 80606
user rollback port session gauge 96985
access batch role report commit thread record window host trace 1289
trace token host queue warning retry 89936
agent patch role update table rollback cache 28021
access access pool commit error 18713
window status handler schema record session table level debug warning field index field 19358
commit interval server role value trace schema trace gauge window field 47258
thread error socket socket response 43702
update trace host pool queue queue module buffer 52093
role session service value service batch gauge response patch record rollback 98258
index schema server port window config gauge role debug cache error thread module buffer 11926
counter module service schema audit window response commit role 88085
port field counter module 48011
query response debug debug request module 41267
socket handler index level 37170
handler update level config host session counter response 52517
module debug stream value window trace token handler token table 50231
warning module access debug config commit access window value interval 3402
channel warning user level config counter server request response debug update value report 17126
handler queue buffer metric schema channel config user server rollback query record 79355
handler batch request trace client value buffer access value role 98679
token level commit audit patch agent service 28443
error window response stream host update queue pool response warning timeout token 56809
audit host warning record stream 50596
pool thread update handler field stream port error handler request commit debug role 71160
timeout metric patch metric request module trace 7
port access stream value query queue response queue channel index audit 45489
module timeout window timeout pool agent agent 50459
record agent batch session 49076
update channel handler field 95059
record value stream retry token retry role 11276
host retry report client socket pool user 74625
patch retry retry queue port index level handler batch service port channel client 18256
access table batch response retry window port 97888
config queue query role rollback socket interval session metric pool table role role 61428
port batch audit module update service 21423
patch table agent host token record warning buffer debug status request session rollback handler 8512
gauge commit config audit warning window port table cache request config window 45358
debug host table request token timeout 68352
commit audit thread client status interval request commit counter token 94134
client retry role thread server metric channel patch user pool token 76880
gauge session update response timeout 34966
queue metric batch