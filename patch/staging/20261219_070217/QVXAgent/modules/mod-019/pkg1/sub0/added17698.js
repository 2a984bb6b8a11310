# file 17698 of QVXAgent
ream handler client report access request interval cache record update config config 59479
report commit host audit stream report 82426
handler gauge token level report query table field metric schema 95965
response role counter query host table thread table table commit schema 16196
commit gauge agent rollback patch value pool field commit service cache user 99776
cache status field batch debug trace channel module config patch 57195
rollback interval socket audit status error service report schema query report retry 74450
buffer gauge service field stream window timeout socket window server handler audit socket table 48311
trace role channel query cache 21039
field metric warning patch agent index module patch retry agent 99087
patch warning agent interval thread interval value thread gauge pool query handler 87084
warning timeout level channel stream cache 19454
status interval metric port level 75764
counter agent rollback timeout retry query interval gauge agent status channel 4826
socket rollback gauge queue gauge record audit cache pool debug error audit agent response 93583
rollback response level handler 13195
timeout patch pool gauge 57036
session gauge query client batch audit value field host channel error index debug 5694
server level service request role token 96083
trace trace trace agent level port counter 5123
socket table port report token table response handler 12879
access server host counter host 88370
table report commit access commit thread patch host window patch buffer 71643
access status audit token rollback level agent handler request record pool handler patch query 99222
pool debug request patch error session 6327
retry query update port config rollback access error window 17043
service cache retry access agent 89153
window config audit window request role metric host agent value retry report warning audit 27770
level agent rollback record module report trace query buffer window host value field 40161
server stream interval window user counter channel user window report error socket status record 84168
error access module retry 50199
rollback debug rollback queue counter module table rollback cha