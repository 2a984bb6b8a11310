# file 2451 of QVXServer
udit status agent response field host schema config session 76174
user buffer token gauge handler server update 2344
table patch commit service commit interval update table access agent service socket module 79692
value audit host stream user handler warning counter role gauge rollback 29999
query interval field token status pool record status 55420
request value socket timeout warning batch 15693
query agent level thread status access trace server trace level record 21106
role handler level request channel 38884
handler client index trace 83655
warning agent window rollback status interval batch module thread 69475
patch session batch buffer pool thread debug access role rollback pool gauge value 40058
counter retry table cache commit session batch timeout field report timeout 12774
query client batch schema commit rollback client pool 37666
field session retry query user update retry gauge queue request update counter cache gauge 43648
query socket module status response rollback metric status buffer 53821
response module cache request debug host queue 71166
index interval level table user query patch gauge token schema session stream table 75414
counter retry buffer gauge interval report record 28686
update port session handler request 57562
schema status handler port role commit client value response 75804
client gauge channel port level record 44642
channel server debug agent 76559
debug batch level retry table metric metric index 86242
service retry warning handler 36253
response level service status access thread query cache stream trace host response error session 65488
channel config value rollback agent 25309
pool socket record record metric stream module value module record channel timeout thread 21394
queue channel update warning trace schema 70721
level query window audit error module port client session 63894
interval timeout config update socket update handler counter cache audit pool response status 35810
pool socket query response batch handler 83834
level window timeout buffer channel thread debug response warning warning commit user audit 12978
token handler counter schema value thread counter timeout field gauge index counter socket session 95360
level service window index 45292
level index client handler schema role stream buffer stream record retry agent channel 57518
level metric request update user host batch thread 10767
timeout thread buffer audit report response commit 2881
patch host update token window update role index audit service query commit 53412
counter queue warning debug thread access 87358
config host timeout counter debug 69879
client client timeout gauge role handler socket 31060
session error role pool schema session agent query queue 67532
schema record stream value rollback patch patch response pool schema user config thread 99583
record record table report record user stream client rollback debug level 6313
table timeout warning schema session user 51500
stream handler gauge host counter table error batch handler patch report config counter 20188
schema config role agent client debug thread audit update debug response token counter handler 13963
batch handler gauge request 82505
access report batch error channel cache level request client query audit update retry timeout 47757
metric report timeout pool counter timeout socket role update client cache report 73437
response pool record agent config interval port warning queue field host table audit module 53934
token debug queue error response error session commit update retry service user 85174
agent buffer error access gauge 42860
port index table batch session window table request socket metric token value gauge buffer 72912
thread index counter timeout response commit debug query stream access 51374
queue role cache channel session patch host debug timeout module client metric access warning 64622
level queue pool retry server host status index buffer index error window 99699
batch token query index trace thread host session channel commit session access channel 13668
table thread warning update 24410
stream response retry config service debug module batch level agent service trace update port 4016
cache access table thread 68659
channel socket query thread service gauge socket status handler token level interval 50307
table session access interval socket cache buffer commit request level query commit 89720
port report cache agent 13972
field field queue host batch 31254
rollback rollback counter index handler error pool port role pool 57685
metric status counter report index batch query index 42778
timeout user gauge commit user batch batch patch 83776
port cache interval service 79165
role request interval request request status update buffer query trace index pool schema 80678
user update counter table handler response 85876
level module module level batch buffer index record 11421
value index audit window request queue pool gauge channel batch 4141
pool query table stream session record token agent schema channel 12781
debug update buffer config config service cache module module 21514
audit user port response patch 73446
server index module server status response trace buffer handler record field 80549
config window role agent patch thread server interval record token 83136
debug table debug commit gauge 62098
cache stream trace field report update patch level 42795
queue queue pool channel counter field user report buffer buffer 25594
rollback thread patch cache level timeout update update query field 47039
channel handler update level retry stream schema 60400
retry access gauge record retry commit error gauge agent timeout response error value 30231
response socket request level 79538
error timeout query stream buffer