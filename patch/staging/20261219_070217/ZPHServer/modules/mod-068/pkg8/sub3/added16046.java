# file 16046 of ZPHServer
d pool 91528
token trace timeout interval metric 82678
token token user interval session 51049
status port debug server window service cache retry schema query gauge agent pool record 6617
field port field trace service gauge response retry window pool user warning port 29021
session channel index pool stream counter request timeout status thread error index 28885
stream agent handler service 1896
value cache trace service level access audit request port 57797
interval metric update pool config 33
cache level report role socket 39881
session response thread status interval batch response table 26178
field schema cache patch 21569
server metric trace role port cache response window patch config service 79959
cache interval field session commit timeout 75299
token channel schema status session server value 3983
cache field interval interval role agent counter 92756
module port retry request metric interval patch port config channel request 56771
socket value report request trace schema pool user timeout 45427
field query access handler token host report error update token warning service 89445
record session stream session 66116
report error buffer update audit 22296
rollback pool host metric config trace counter buffer port socket server retry 14336
response client value debug field index error retry module cache host queue 95336
value access record handler cache module window status buffer field user warning 91783
port role value query cache table service debug error service 26914
interval commit role request service field status channel agent interval retry session 33879
value query token metric audit host queue user audit buffer 86043
query index debug window rollback 5019
port thread report user 20360
port user value role role timeout port update status status trace server update trace 47876
agent socket thread rollback warning server request port token agent warning pool 49011
trace counter timeout schema role rollback trace request 66657
schema level record report thread value schema role timeout server client report 22193
field agent host port commit pool cache channel 12215
timeout agent buffer user 76389
audit port client retry report batch 30097
server interval gauge debug interval channel client cache stream cache index field session error 10012
patch config user role rollback gauge schema commit 58637
status handler host field buffer record debug 43295
value stream server buffer 60963
value user timeout query thread trace audit schema error agent module 87471
queue channel field module record report host channel user window record retry value index 23970
response request error server 470
counter report thread socket socket window channel 96080
level level interval value agent channel pool user timeout retry 56541
response timeout queue value module response index window status debug 99916
pool trace audit trace 95077
interval handler window audit channel audit role query response socket 60494
agent rollback queue audit server table commit request trace warning service host port 5207
timeout interval pool update retry field user level warning port status session buffer socket 24594
table trace debug role 89785
module batch field user retry 7469
trace report value client pool socket service update error service rollback server 8127
access patch role batch user 17343
index rollback trace interval 20079
timeout token agent config stream 14308
report queue table thread channel response config batch 32696
access config error client gauge retry role error gauge role 79701
metric response h