# file 17905 of QVXAgent
atch 78802
request role table counter audit session queue 45927
response retry server update record query report token cache channel 24540
report token module schema access trace access stream index 31829
client field host debug index request table 12589
cache window token index level gauge role 95146
metric trace retry interval timeout config patch queue client query service 61158
counter batch debug timeout agent user queue response client counter module host batch warning 60570
role index status query service timeout role token 65204
window queue access config config port token 22166
response channel counter port response interval socket 18579
thread metric access access handler index gauge status 22037
field interval thread table metric table table status cache status interval 95315
channel value timeout role report update retry session 79917
buffer port commit level rollback buffer config queue value trace 84669
timeout warning window role schema config pool pool commit buffer module user report 19860
commit gauge patch value metric metric index module response 36304
agent stream role rollback service 5484
stream metric status warning batch record agent client gauge trace buffer response module service 90608
gauge role record status buffer socket cache debug session request metric 6004
warning record window trace commit pool report level user schema warning token client 39373
port timeout error schema schema stream handler session counter port interval report debug 3101
schema retry thread port audit stream config pool query service schema 46654
agent access config error value role port token service field retry port 52138
schema audit port client 62096
error commit stream metric token stream server stream batch 32339
request status retry config role server 64303
report timeout record client patch level request access 41617
socket retry gauge schema 48123
trace access queue rollback window interval schema field timeout config metric 66766
config schema rollback server 48689
metric queue status server table token trace thread level buffer counter trace commit 769
access agent trace queue service access response response stream 56574
trace cache value debug 6338
warning access rollback cache update debug thread port 43712
channel port patch retry 6574
agent stream warning session report gauge queue index host rollback value 84309
handler host agent agent 1977
session schema module pool 3931
handler service queue access session metric 19951
server session request trace module 40073
agent client role module trace server thread 13643
query token index value gauge error host channel rollback 96410
retry level update debug counter trace 59166
server query table server counter value 51711
level user trace service 93280
interval channel host warning handler client batch token retry 82353
channel config warning field record handler value user update response batch 47747
response warning handler patch field 77512
timeout config session error audit debug channel server schema commit module user 4826
queue audit user batch query window trace handler server report buffer counter agent 82993
socket buffer table counter status queue value 40248
response host commit port trace session channel handler 7389
handler client client handler audit schema stream warning debug request warning channel trace 70324
session port query counter session 88674
agent commit host access counter interval field 48778
config session role schema error timeout thread debug window rollback 33669
batch buffer metric patch level channel error 22969
access agent queue config counter debug queue cache interval value metric 26540
agent user service interval thread 37475
se