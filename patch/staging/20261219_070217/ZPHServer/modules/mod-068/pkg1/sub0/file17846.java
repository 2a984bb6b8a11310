# file 17846 of ZPHServer
val query server counter batch retry record patch schema 46633
response gauge thread index patch thread interval timeout table trace report port agent 5748
server audit report channel stream 65369
session stream token window handler agent buffer status warning role session query 3868
port level port session response rollback request trace session 11614
thread service buffer report counter role commit user socket agent 61254
agent module report value rollback metric client channel user 91696
debug token token interval server 83821
error interval token queue channel session buffer window update 77800
timeout table retry request audit server socket patch stream request access 16378
audit trace cache config timeout token metric error channel channel 90628
rollback thread gauge trace value trace patch gauge window 74661
role index debug window agent response thread timeout metric record window 168
report schema gauge window pool 48491
access user request batch service field token update thread trace 85545
index token session metric record rollback update 51132
table metric status config config 35387
queue config debug retry table client stream schema 24731
agent table audit trace pool gauge patch 8319
schema agent role patch module schema gauge cache pool update error timeout thread update 64036
port report interval agent audit 52448
client handler batch report value rollback queue gauge audit timeout rollback token window 17626
user level cache error handler 81851
warning query interval index request audit 29522
host token thread port field 26440
retry service counter user value client cache level 12624
gauge session pool field module client batch response commit cache 41514
response timeout query window 18967
request field thread server value 36260
status counter record batch rollback query trace access service commit 43740
module update role socket 18267
session schema report channel client rollback host handler debug error 71525
pool debug config field schema patch 23862
status token queue record 39976
retry table field handler agent channel trace socket service table token 34749
buffer queue pool host 45703
table gauge commit token counter user batch 33512
record host rollback debug field buffer commit audit 14677
config counter rollback port config schema stream status value role 65267
module server buffer audit rollback cache value 51097
window schema socket field config 2596
socket index role role 72785
commit schema port rollback report 22768
warning trace warning counter 13512
value counter index buffer client update channel channel channel buffer status access cache cache 95706
field token field queue cache timeout 91371
window host socket level query batch update channel batch status schema level config 48275
cache cache cache queue token pool queue client access channel table update agent 61453
trace level stream pool queue access 17169
client error port pool user 3995
status service debug gauge query timeout 10646
value value config buffer update queue config counter 75447
config patch thread field 47864
queue table queue batch 96893
interval request agent report schema port schema debug timeout 73910
buffer buffer warning port trace host request socket 35371
socket trace counter access 35151
debug handler socket batch 26967
rollback channel warning service role rollback trace request buffer 25594
commit handler cache handler interval update server 19274
warning session commit service config debug channel que