# file 19916 of ZPHServer
quest port gauge response patch value level token index session commit port value 43889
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
session counter level commit index server commit metric report stream role stream commit window 64676
metric schema metric config 77711
module metric update cache 76123
config config index record gauge user 54470
warning module gauge interval thread timeout error handler commit stream 56907
session index agent report timeout 64540
counter queue timeout index 39150
request trace window config record commit field query 93668
service batch error timeout server level commit 31466
report interval schema config stream update agent token update window 93617
role field role agent token host report token window update 60329
port session debug retry update cache 77250
patch query role role gauge user error interval field 80174
rollback response service window rollback agent gauge port counter role interval 36905
pool counter access buffer rollback port session commit window value debug buffer 68450
query timeout update patch patch config token 11459
response counter token query batch service buffer server update 79048
commit metric status config access service table session 35897
config query update queue host config 47085
response pool agent retry level role value field 38631
port rollback port retry value field 9216
update value trace trace config value error status batch cache stream service 12364
token trace gauge queue index rollback patch record audit 3889
access commit batch interval rollback query query server handler interval stream handler warning 95787
value counter query trace pool service patch module metric 44527
table module service error batch thread status config service interval metric access patch 36470
thread stream field commit token report module field rollback session 79938
token config window schema access request user rollback status host index value session role 74276
field metric token schema query commit query interval batch window 79795
port channel service level update response user counter request debug record 72610
metric counter interval status record stream window service 51705
channel config commit user rollback pool index config update window 50860
table trace response interval audit commit 69310
agent query patch socket level index window module 25749
stream commit thread query 30330
cache pool table interval field schema query handler commit level handler pool channel index 63359
metric channel queue request interval schema pool 74098
token access user batch client interval agent session schema 72504
batch schema report gau