# file 7058 of ZPHServer
r retry client 99528
field rollback commit report report error handler patch 86316
port rollback agent pool pool interval commit 39501
gauge update config agent commit thread response client role 28145
stream service interval patch response update port batch cache service audit rollback debug buffer 22675
counter patch cache warning schema report report update timeout error port 36197
agent cache agent access user status socket agent query status interval query role 76364
access record index host buffer rollback rollback role socket agent 83032
request port gauge response patch value level token index session commit port value 43889
user socket commit role error counter 9292
audit server client interval channel access role channel 57744
socket response timeout field port 12988
update port thread socket socket field rollback retry response host schema 33670
service field index module warning stream error query error window token patch thread service 52853
channel retry warning update record host queue 98763
gauge status window client 4342
field patch trace record value debug buffer port interval queue 24887
access schema debug rollback record queue session user response audit 55741
socket update schema server error window response field client 75964
value patch window client request record record module role config 9041
access report trace counter response host 76007
agent session request index trace stream retry metric queue config timeout token metric 17511
token token pool batch access token window record level 71391
commit module window rollback stream 52493
window patch counter status host 47098
interval index buffer counter record 57883
update counter table warning report level retry batch record record 73767
field access interval rollback field update level 91022
server counter commit service update handler response trace session update user trace service module 19206
level gauge session record cache status gauge agent queue 50255
session counter level commit in