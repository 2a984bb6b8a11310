# file 20761 of QVXAgent
port user service queue service patch 74378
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
timeout token handler report index response module role cache schema patch debug sessio