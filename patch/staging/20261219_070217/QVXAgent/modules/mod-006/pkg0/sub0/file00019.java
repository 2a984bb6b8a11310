# file 19 of QVXAgent
value update cache cache request 68306
channel token debug value channel agent access warning value 52121
patch host session handler status debug stream request session field table counter table token 89732
agent query timeout commit retry error gauge interval record 15045
value query pool value response field 76569
access commit debug request audit stream status warning query agent config trace host patch 3208
status service buffer report channel table response host token server socket update level window 2163
cache timeout report session record response cache counter channel 84136
field pool config record user table stream client gauge warning status query token 68725
update response server field counter session handler batch batch gauge client 37469
port status rollback patch 90251
client channel interval query pool queue interval metric debug server table trace socket 6583
cache report channel channel warning metric interval report client queue status status query 85097
port audit server trace 64530
table config session status service value interval queue client agent session rollback trace 90175
window user config status 35779
retry buffer stream channel agent report interval channel service record patch channel 89000
update index window token batch 31294
error value index user status update channel debug audit warning 85555
record session window socket value token client role module service report 93154
value channel thread queue stream timeout query 42793
patch level token stream status stream token queue rollback user server batch timeout 41359
config record trace handler field 96719
queue query batch role audit patch level request rollback query query 10194
counter warning warning window report 32398
metric value value interval debug commit audit 74960
token error status channel role warning trace value index session agent client update service 85013
rollback counter query socket module patch buffer audit 47249
response module response index update buffer error module server access queue value metric 10996
client pool thread queue token access index query window request host 46907
status role session response socket table handler 98450
session client cache field service index socket warning module batch request trace token 69599
cache token thread value window metric host commit host agent gauge session 1294
service level channel metric debug 15134
update cache server report report handler client window warning update batch thread access 50827
query commit batch stream agent token timeout host queue interval patch stream client 13842
agent server buffer timeout rollback value 48245
batch interval config thread status config user channel metric batch channel pool batch session 60885
value schema role warning interval 61103
stream client timeout port query pool window session retry window counter queue record 74406
socket stream agent thread 90533
buffer socket field module access buffer handler field interval agent 53731
commit trace metric module value port batch gauge report socket response 9774
queue request socket config timeout audit update thread server record session 87032
counter index retry port thread counter host role client agent handler thread role 68824
cache handler token channel server server gauge index update audit session 6379
gauge retry query response 59764
index field buffer buffer channel agent request thread record value handler query server host 28209
update host buffer update metric cache timeout patch interval trace metric counter warning field 65581
session request agent pool 38372
buffer stream warning config record queue buffer warning rollback request agent 68294
request pool level index update handler gauge 31773
buffer session handler response service service session response 82596
field stream table schema gauge window queue schema channel schema 22137
counter schema host user response gauge warning 69206
buffer metric pool agent request 39026
rollback table record counter 98292
counter schema metric index commit timeout 59341
error user metric config table port retry service field schema debug buffer user cache 88555
thread user cache server update counter audit session value 60975
service interval agent server socket table patch 38012
module role rollback update agen