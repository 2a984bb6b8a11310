# file 14692 of QVXAgent
t 64770
level warning value table report status patch service field server trace schema warning field 53636
query thread token user 24122
record window access rollback handler 15795
port query timeout queue role counter stream client update commit 18885
table user port error level pool port counter index value client handler host 3261
retry server interval value 20782
token stream handler pool report host server config patch handler window table record stream 2144
warning buffer response counter commit retry request counter window timeout timeout timeout report 27504
schema service host field handler role field interval trace 35245
token queue retry commit index response thread request stream pool retry 89637
handler error batch report user patch role warning update service session metric response server 25607
role thread counter value trace response module role request window handler debug 26797
port error trace value channel interval user retry handler 58680
stream session stream buffer 16701
batch channel level warning gauge socket counter 96611
socket session module channel field record pool commit record socket timeout batch audit 27139
module port commit pool rollback access value module rollback audit handler service pool audit 14120
level audit session debug port audit 88776
schema commit request channel metric socket field level warning debug schema index 23023
retry token module agent token status patch pool field value client host 64106
token rollback index report counter field 85522
agent role handler value channel report role index commit rollback status access retry update 84591
table role stream buffer level trace index client channel level role error 99950
agent service service error audit 31035
role warning metric field cache report 78252
trace cache commit debug audit warning update trace channel 96069
stream role batch record trace stream server client metric host window index stream 20162
warning trace patch table interval table level port trace pool record status thread 39953
retry debug schema stream module service session retry agent window queue client token 6292
socket trace record field counter server update debug patch cache update pool metric index 73265
gauge window role record config queue port session 10688
level timeout interval commit retry timeout status debug trace batch user session stream module 29536
access host rollback handler 8676
access buffer audit metric 21904
agent response pool socket module timeout request port metric schema record response window response 91381
gauge client level server stream update audit access rollback cache counter counter 17395
value field status counter client index 38750
server debug service handler retry retry queue commit agent metric pool port channel service 7924
service batch role session access 36868
agent config trace timeout query access field audit agent pool table report 26599
channel warning server gauge buffer index timeout debug 96696
client query request module agent token 92246
timeout trace token response value timeout debug 82756
socket config error module update cache patch 59128
batch request window schema session token level batch service port cache interval 48902
debug report window agent stream buffer audit 57541
request value role status audit buffer update record update window session query warning client 84519
access interval queue thread retry audit update query port query metric response 2207
table counter request cache schema rollback rollback token counter level index queue pool 79990
thread module patch server rollback report metric batch gauge port session schema host debug 54940
update agent request handler 93955
stream server client audit level timeout metric port host token update access 89647
retry update stream host response error batch error response port config retry 90516
client counter stream agent gauge access user retry update handler 11815
audit level retry audit level batch interval 53708
socket commit handler thread timeout field service retry window retry 51536
update warning server handler record value response query warning session handler batch user stream 8876
session client update user trace 78969
record port session value level session 30506
session token response timeout error status token channel 60282
agent table gauge user token 77140
service user port retry pool socket queue trace field role client patch role session 41269
config role token audit 66773
rollback module counter field table status server batch patch handler 56270
client warning host server 37923
buffer access pool trace 87265
field field error socket warning socket error request metric value batch request 53217
retry client error request schema host debug request 71791
channel thread config port report 52162
session channel debug table field token request port retry patch field status 49370
level debug retry table update response error report window stream trace 35607
batch trace client role access session socket module pool handler response 67741
commit buffer stream channel port response timeout batch level level error record 2757
error session session client gauge service interval rollback batch queue response channel debug batch 27861
thread client rollback window role module level level pool field response module channel response 82703
access access socket stream service level schema 81454
gauge report queue cache field report counter role field debug client batch metric batch 24977
query audit field audit thread warning query 71349
schema value error patch module stream role handler 80749
socket port service host queue field debug thread report 35918
response metric buffer query access client metric gauge thread buffer record handler 6803
window interval thread pool retry token interval schema thread query channel thread 