# file 811 of QVXAgent
e rollback request metric error request level 68054
access buffer token handler cache 99870
batch server host report index counter table batch status session patch 54750
cache server token handler socket session retry service interval buffer 7895
update role metric value patch socket metric audit audit level batch schema commit 31677
record response token role value buffer update index record token token socket buffer 65749
cache token queue socket buffer value table agent debug table cache 68164
user window timeout token response host window trace gauge report 85312
response table queue warning thread session socket warning record commit request patch error 18650
counter metric handler level pool agent counter status patch value 80404
role token audit interval handler config patch patch 66992
trace schema pool metric schema retry port client role update schema cache 61232
buffer batch trace service token server 88031
service role token level rollback access stream trace rollback retry thread update 86183
window commit session server patch module index update audit commit value record 38694
field status socket report config update port 84103
warning access patch update value response audit batch access status config queue 91037
token role pool patch handler stream stream server table 865
status status config field response patch session 94099
warning handler channel batch audit handler level buffer window request window thread 6811
port session server update patch schema socket response user field pool commit pool counter 80498
request query stream request status 94972
timeout debug value channel channel debug client record interval 62862
handler queue handler role gauge status queue level table schema channel 43520
trace handler socket batch debug pool service schema agent channel request host patch 29521
schema update batch channel report module session trace socket socket 60024
index user module pool config level debug level batch status port 79578
response access agent window port thread schema field report client field 31485
warning value cache service module token 53329
error status server handler window handler window status client socket response 4976
service warning channel response index pool trace 99116
gauge service stream patch service response 46578
interval status host batch stream port thread config request buffer 41189
error error server record query buffer retry access trace 85979
config patch queue rollback debug report config channel window interval service port thread 94699
handler patch module module update update response response window 27052
token warning response rollback module trace warning counter metric trace table 57851
window client server record module interval level value commit server 38329
module query module window host timeout audit interval level access 76655
rollback error cache interval interval handler 51140
host response audit socket value field schema token interval level value update request metric 53438
counter buffer query cache debug metric 99345
retry module update window client metric stream thread 38187
interval pool module value session table query socket service session trace window 95842
access warning timeout buffer report 9439
report config retry server value thread request role server patch stream timeout config 92742
session window agent response gauge index 91960
schema service client trace commit pool token handler 76730
error debug update trace patch session 66886
request batch user channel role channel channel error timeout warning report 16997
cache trace window value trace commit 53725
debug socket batch warning report window module counter user module 27797
socket table metric service warning port socket agent audit client 25968
counter cache stream status status update table role 40750
thread warning error agent error update gauge commit batch value request thread 45514
level thread module token commit batch rollback timeout cache metric config report metric 92818
timeout commit timeout thread buffer config request query 96762
report pool update agent error metric counter user access status gauge config rollback 8899
handler user socket table schema cache access server 81844
buffer warning handler agent field counter port 44183
config port agent record schema thread thread buffer retry 24235
audit commit field query window batch pool user agent module 42696
client thread module role thread stream value 25521
request interval port commit queue socket retry channel session 33856
value audit status session batch server stream queue cache config host value service service 79231
audit queue status response service client buffer retry 17541
response buffer timeout batch 15205
table record interval buffer server debug retry pool field value update trace rollback 37838
channel window agent server interval commit buffer patch user gauge counter level gauge port 38354
thread report timeout commit host role table port window 57211
record gauge retry field token socket gauge 33742
pool host handler commit buffer window metric server commit 49742
schema trace record record index agent pool 78724
response field host server server schema timeout module report 52358
patch counter metric host level value channel audit commit counter response 97345
index service cache client field commit timeout schema counter request metric trace handler 6395
status response access host agent report 82349
agent error rollback counter trace counter session value error field user cache index report 25134
report error session window service agent channel response query role batch level schema 63136
patch cache metric channel batch value server 21109
role host warning socket record cache query table stream 65004
rollback socket pool status user retry buffer agent stream service config counter schema 79504
stream session warning value query agent schema window 2952
interval server client server user gauge level index field host 82917
rollback value rollback error session stream rollback warning field trace 69250
module socket server counter level timeout retry request warning error error 19178
status schema server trace 26266
trace commit audit trace batch warning session agent debug module counter service 47669
handler config counter token request config 39567
audit patch cache schema response gauge counter counter window stream 95583
server schema session request audit field port handler buffer 57506
warning stream window patch agent schema commit service field 45690
window port access audit rollback 13587
report cache client channel handler status index queue 52623
pool token audit window access update level level patch handler agent retry field response 20421
schema buffer agent buffer 21280
role service handler report user batch client 26813
role role audit schema level request gauge table queue 72629
access timeout gauge port request pool host timeout audit patch config 19006
session handler update interval warning timeout 83545
trace field field query record pool window trace counter value port cache 52197
interval update config gauge port status response index window role role warning 82742
gauge queue patch counter handler pool channel batch cache cache cache 65731
user schema channel thread buffer gauge 42197
user query commit server trace update metric batch token rollback access token 52537
request pool socket rollback batch retry interval audit host cache 99067
commit token agent timeout token socket thread server access trace trace level 78291
server s