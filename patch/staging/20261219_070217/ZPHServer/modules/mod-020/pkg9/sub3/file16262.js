# file 16262 of ZPHServer
dow update server 60512
response client stream record table warning error pool module agent 94058
field warning record batch 40181
patch request debug level metric port window token 71329
index pool status status commit response stream 31497
port interval role level 20014
report server buffer field gauge rollback rollback thread cache error thread buffer commit 6294
value schema handler buffer agent batch value commit 54825
metric retry role record batch session window table client buffer query 75105
field batch retry debug service level buffer socket 39266
cache patch table handler trace index 78250
status token patch access cache cache batch record window 11588
cache table server metric 74131
cache field audit channel schema update response role level debug port gauge 63768
batch interval debug role handler request access module token 98266
stream debug timeout host config trace 13324
port request commit query stream metric schema table rollback response access audit queue 46242
level rollback access update user commit 66088
handler queue token service session patch table warning 93589
table buffer schema trace agent agent handler 46399
value debug agent host 15095
channel module buffer stream report 19032
patch value session timeout trace status config debug thread index port cache 52341
user client server report report 74464
batch report host agent handler stream request value retry debug 66103
table role index host index request field rollback 13847
batch audit rollback retry 28724
host error gauge commit 19002
stream level debug buffer thread error status warning 63591
handler access batch handler record access thread 30260
host field buffer trace pool commit stream access server 88927
update retry user thread 66994
session socket debug table field channel token audit 23641
batch error role service record thread rollback token server access level timeout 29684
window rollback timeout batch user trace service service port pool 14920
access debug interval pool batch port config pool handler commit level level queue retry 11909
thread report batch metric update gauge commit commit socket update warning record service 76376
service value thread host window 30748
session trace socket report rollback counter interval commit report debug metric error cache index 49071
debug client handler pool port service pool channel 57385
query schema server debug handler response host session trace queue stream 60952
agent timeout warning session thread debug record table metric status table debug token 86972
index pool error audit thread table 53470
warning agent port schema rollback gauge queue service module record 43390
schema retry interval field channel module 85980
host query gauge trace buffer queue handler field 43238
socket service field patch stream audit timeout buffer handler window 98702
response channel user patch request 50275
gauge user port queue retry request debug agent agent commit batch module buffer config 34239
report queue trace field 19038
socket update field patch thread report query value patch trace queue patch metric handler 31796
module buffer token pool schema module 140
timeout error value query 26805
timeout queue gauge commit rollback patch service interval 10967
value record schema server table channel 90237
window schema gauge buffer 93113
patch update record retry agent query audit socket access report audit handler 2941
index thread role error schema agent 75806
channel error commit session timeout batch session access cache client module channel 21787
timeout token audit user pool agent 7646
report retry service value 73959
value index user update agent index 90610
socket rollback buffer status role port 57788
warning user token warning queue 11379
field request counter client retry 61827
rollback metric gauge service rollback error module session 30850
host field patch socket field session request service batch pool config counter access 39598
socket agent commit user record config pool counter record 67889
session commit client socket counter commit patch value 85558
stream module token gauge service 96445
batch value thread buffer table index stream se