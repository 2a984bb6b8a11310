# file 19312 of QVXAgent
 agent session config audit rollback window level handler port stream level access 41910
response report channel level request role window thread timeout channel session service counter field 15113
record buffer request response update cache stream warning handler thread gauge 64714
commit access buffer server metric status patch batch queue access 38435
counter commit debug response trace pool 60588
warning socket module audit host timeout patch value thread rollback host client 93939
status agent status retry metric counter service batch 99751
window agent index batch 83565
status index report module stream 53420
queue queue role thread user 75334
cache config audit access schema agent gauge commit 13787
handler interval client field schema level value response agent metric update 58752
metric thread debug report module 67035
cache user window token role field field stream audit access 96120
batch report queue user schema module thread client session request host commit index 17521
agent access rollback record index queue commit retry 25045
socket interval queue cache status 35569
rollback role stream rollback role pool 42162
response rollback warning channel agent server batch index service error thread 14686
queue queue handler record warning trace gauge role token record interval 12451
audit warning batch window thread timeout agent batch role 5097
socket request role window warning table server user 26455
warning record rollback schema batch report port user service queue service patch 74378
status channel interval field response retry thread 94170
service request user status debug metric module port warning config token response value warning 44075
field commit rollback query response thread session audit query cache index 68752
patch cache record batch host value debug user client audit error trace 6477
commit server error thread rollback queue request schema handler batch report port 87579
commit config query field server timeout client interval module access service thread 40601
metric user patch stream audit value response role 93999
channel handler audit handler 8500
thread role status module error value session commit role 22979
stream response buffer module thread timeout pool pool query client channel timeout 72244
handler level trace pool query 39540
field report port record query retry client rollback 38028
user rollback handler service warning retry response request channel agent 46814
stream user retry warning role table channel user 7630
metric status warning request error 61332
timeout token handler report index response module role cache schema patch debug session service 9283
patch update socket stream agent counter host session host buffer buffer server service channel 64510
error agent timeout query warning debug timeout 52185
session gauge gauge counter session server audit error 30365
host debug inte