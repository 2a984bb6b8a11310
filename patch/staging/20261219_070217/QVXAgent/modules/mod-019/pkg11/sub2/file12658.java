# file 12658 of QVXAgent
ession agent client update service 85013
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
module role rollback update agent query 40127
agent status error batch user report session module server counter batch channel host config 56942
host batch level trace counter config warning batch response retry user level window metric 19559
retry queue thread trace query user module 67556
record debug table channel socket buffer debug socket thread counter 38940
module stream timeout retry retry handler 32593
value rollback interval role response 65896
client trace socket response thread commit audit server response level retry error field role 4797
agent level error value handler index error host client value session audit table 18539
handler interval query debug 91279
level thread warning value handler 37781
error access value buffer socket warning 88