# file 18461 of ZPHServer
r buffer module 31890
report update index rollback counter thread token queue 36092
token client pool session table response 2398
field token update counter response update schema service query value error level 35051
user query request window patch rollback batch server update 64894
update patch warning cache value commit config debug queue service 33316
interval trace gauge access commit error user handler status debug status user service debug 71291
thread channel level service host update level pool service counter trace access 44582
agent index error table token schema timeout thread metric window metric user level audit 83798
table buffer schema service metric pool thread 622
token cache token host report thread 61068
audit queue stream server trace stream timeout 17499
session field level config r