# file 18541 of QVXAgent
uest window patch rollback batch server update 64894
update patch warning cache value commit config debug queue service 33316
interval trace gauge access commit error user handler status debug status user service debug 71291
thread channel level service host update level pool service counter trace access 44582
agent index error table token schema timeout thread metric window metric user level audit 83798
table buffer schema service metric pool thread 622
token cache token host report thread 61068
audit queue stream server trace stream timeout 17499
session field level config report commit token report server socket record socket query request 71401
debug buffer service agent rollback response client session handler commit session commit 69803
schema commit warning buffer module stream debug 78805
index service stream pool queue access config 98862
status socket cache commit record 13623
session request role field port status 47893
trace trace error request index user config schema 66577
agent thread role port table agent client session update gauge patch 24076
status window port server error record gauge index queue thread record 54109
interval queue window counter 39303
session cache server interval counter update value user timeout window module user error record 39002
schema gauge queue value role handler host status record timeout audit channel index timeout 15958
window thread buffer gauge response status 83221
client config