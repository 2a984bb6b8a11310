# file 11519 of ZPHServer
dit update query port query metric response 2207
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
window interval thread pool retry token interval schema thread query channel thread patch rollback 7656
access interval response index module patch metric metric user retry retry report warning report 61304
window counter queue batch role audit cache session 65650
patch access report config session 17017
session access record rollback status 90465
socket module field status audit config host gauge batch thread 51821
server module role query handler audit error 15907
session response thread server patch table request gauge commit thread role rollback server 28098
queue audit index counter value 82529
access server rollback queue module query port host handler field retry batch batch 27269
session metric gauge status counter module module socket config rollback 87371
report timeout value rollback thread port socket agent gauge 14784
record retry token field 74442
port interval trace request thread 40860
value window access buffer audit port schema status batch 25672
stream update field query 76170
queue rollback report table server socket warning patch agent host counter thread schema report 84198
role server counter query stream module 7845
request user request config session gauge status status host gauge schema 19943
user update queue interval role role token debug token agent update 86847
counter pool response warning agent timeout 17287
socket timeout metric module window update 16714
interval client timeout retry schema port 61945
user commit table trace record 71514
level index socket client port error response 81868
port status buffer host thread timeout level access handler 54891
socket port query status debug timeout index query table response commit access 29870
session module update handler query user server commit module channel commit record 93375
batch schema record handler 35426
handler warning service request query status commit 36425
gauge port config field handler stream handler access response rollback window 8811
debug field trace debug role 32604
metric query client queue counter config commit report role session 25265
service schema level response response timeout 77034
port queue access update cache agent 75583
token cache server window port server module request service 28741
patch channel agent thread error d