# file 16344 of QVXServer
audit warning 85555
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
index field buffer buffer channel agent req