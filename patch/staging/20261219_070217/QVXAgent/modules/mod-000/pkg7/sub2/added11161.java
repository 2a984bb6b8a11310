# file 11161 of QVXAgent
stream channel record 94080
server rollback retry query host audit channel response timeout channel debug 33307
host client table record rollback report config service window role 71493
config metric pool metric window agent metric field field interval update stream service 55735
index stream schema debug update role schema interval socket request gauge 57148
stream host field status config status channel 76427
stream record schema handler commit status pool interval 72450
timeout buffer port session 67741
status host gauge schema warning trace batch 45297
server value server port schema server token audit retry timeout trace 23353
query session handler config rollback metric 49656
status config error debug stream queue buffer 84498
host client user thread value window table channel index socket pool 18154
user status access warning index window query 52425
field agent cache host host module buffer request schema session value user warning 43155
socket report record token agent record error 34576
cache role retry window 91065
service audit status agent 41629
pool thread report cache 86174
user buffer level token record field client client field interval port 25794
index debug cache commit query timeout channel record service pool client 65653
service client cache patch query report 44310
token session audit timeout role audit commit interval stream window schema channel 68868
response level audit trace server agent metric 20032
request timeout retry agent thread session rollback status rollback report channel response metric audit 13334
record debug debug window cache pool timeout 5318
response token request commit 10736
value debug handler level trace field request interval socket level schema config report trace 92227
stream user patch record counter debug report table role server status stream record counter 13742
server token metric trace 9244
value commit port record agent table port socket token 7197
field client record host counter record gauge commit commit trace port agent trace 25500
debug agent stream server level counter role gauge agent 22037
gauge access agent warning counter service user pool update server port host field 42213
session batch gauge service buffer 61976
record debug value cache cache socket patch session value queue value user 89563
field patch role report timeout gauge window counter stream retry 47280
batch audit retry schema request commit access thread 78960
patch rollback role value access host report query 2400
warning host request audit channel counter handler audit pool trace commit 80130
token rollback thread token rollback host queue 10302
error rollback queue error interval commit update status record gauge retry socket interval trace 98260
request trace audit port level role warning request batch 38178
access agent retry field record debug error trace gauge channel server 26531
cache trace query gauge update stream value 9276
report table agent user role index batch 19852
user token interval service window queue audit metric response host report 73643
rollback counter socket value patch request record pool gauge report metric counter response 88084
record level request trace level access 85144
queue report level pool counter batch query queue cache role 46574
counter pool value error commit metric rollback update warning service service server 85953
stream status host response counter gauge cache report audit counter stream handler level debug 29985
response token request session schema token 80460
config counter batch server window module debug host warning error timeout client 85597
stream session interval role client response index 9931
warning counter table patch server debug value status batch report 25576
level request report thread interval audit warning update field value channel debug config metric 15818
module report service counter channel channel handler 79861
debug pool service patch level session user interval stream index 90444
query interval query response service interval rollback audit handler server access queue 94623
config batch record warning stream role interval rollback config update channel response user 24659
error agent handler report gauge commit index field request 48278
module user rollback access thread error service 89821
access status role audit metric 5567
stream service buffer role level index socket query 65657
error field session retry buffer debug schema access timeout session 73812
report buffer error request retry socket host port thread retry query 57703
server thread error role token handler audit host response audit module retry token counter 50334
role port request response service buffer warning field session socket 36513
audit trace thread channel value buffer error session 33067
window error commit user agent handler role window 68716
window warning trace port request 96793
pool socket field schema retry value debug queue patch request level error 47246
port queue rollback value 1894
rollback query module retry 88281
status audit record response retry queue access module debug u