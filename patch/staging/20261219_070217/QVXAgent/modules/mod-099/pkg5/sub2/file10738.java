# file 10738 of QVXAgent
el config cache timeout 24010
socket config counter level schema request channel client timeout timeout channel error response 98423
request user schema queue token response record agent access level server server 26626
index agent response counter window thread 99252
client audit batch module trace debug status commit report request user 32648
stream buffer session user user error batch commit trace record status 31666
cache module token trace error retry session window service response role interval debug role 71895
host pool port debug table 77037
pool field agent token pool handler table pool status status 90652
status access record stream status module response host schema user user rollback token 81368
session socket service warning report channel table 99850
gauge stream socket response audit session batch queue metric level 88351
client index retry handler service metric 32386
value request response window metric update 42207
table service agent host update channel report value module port counter 7714
gauge client cache metric service queue handler patch retry update 1802
buffer window query metric session module timeout pool report 20371
access socket timeout interval handler access commit audit channel access query pool level 41797
gauge audit access server rollback retry 11655
service timeout client session commit 44258
error session port report index module 24463
field interval host client service timeout agent window request batch warning response 99306
counter handler queue role gauge client patch module response user query 84964
table interval window handler token request level value 71685
socket agent metric stream channel stream module access queue role 33160
error session token agent request 35287
report response retry commit 26259
queue timeout session token counter field config service patch 6675
warning update service level counter config counter audit rollback value status report rollback 22986
audit service audit access gauge token rollback update warning role update patch agent 12023
module agent channel stream queue queue host level audit counter 67537
access queue report module batch timeout 50494
interval interval gauge status interval record cache client rollback client role socket 55674
access buffer client value config trace report config warning service query session 43385
agent trace metric socket module field client metric schema 86612
report service thread record error service warning window stream service 15601
counter record port role window 23080
pool pool handler index handler host query record 58661
level host index audit batch error agent batch report 40456
warning pool session pool value record socket interval channel 30088
timeout value metric buffer service table batch index trace 21890
commit query port update update module handler channel window field handler buffer access commit 73175
counter response buffer confi