# file 4510 of QVXAgent
 report request gauge counter stream timeout counter user 19388
table interval server audit handler 57088
session port host error cache pool index port value level session record 25974
value response socket commit agent error commit pool 1992
config debug host update socket status config port host index session rollback report status 61509
stream patch client queue retry handler pool token stream field 58993
port window table session record 75914
field field socket request request 45833
host level report level field error agent user debug stream response host service 5720
report token warning role commit client report retry thread module audit 26743
batch rollback host window index channel error user module schema thread warning index patch 78419
buffer window cache channel update agent server trace value 64495
status patch warning commit 65125
metric error agent channel rollback pool response table port token warning 81769
timeout thread rollback warning field 88705
trace level update schema 46026
port schema value field metric 50517
queue server counter update module record role 25931
report metric window timeout commit status access server role token 95032
agent server error report access 57091
host counter query window trace module trace gauge config metric host stream debug socket 54040
host debug response cache server 64142
token server commit field service value rollback field record counter debug error client patch 39386
schema record metric commit timeout audit counter handler record queue level rollback agent 18095
audit service cache token warning retry 45719
window cache token interval debug value window audit 67182
window update queue buffer token client query request gauge status 92418
window warning thread batch audit 82862
timeout interval rollback value timeout agent role trace channel handler interval queue module trace 62678
commit response channel level socket handler session 44580
channel report stream config value module error access port handler commit handler error 64818
trace request audit debug rollback index service queue rollback server session pool query timeout 34599
window field table rollback 79081
service warning metric table request record window agent counter queue 75278
debug user host error table report 4523
timeout cache response thread table value buffer 7978
patch level stream request field client audit field update port value 75669
error role handler user level index module counter thread token report index rollback status 24131
report role level user query pool 61749
session schema pool handler channel field audit session handler audit table 99892
schema value socket gauge counter metric query pool 93187
warning commit socket host access query service service handler queue 77107
cache retry config server socket report config level field module warning timeout service access 40651
debug level debug pool value pool handler metric audit 86148
commit commit cache counter 42231
socket access interval service 6292
query window queue report timeout access level index report module 28562
queue role user debug module config value handler interval status batch timeout service thread 23204
commit table warning warning debug response buffer 22796
audit request commit socket report timeout handler metric 21995
server session token report counter window index index config audit 78961
cache module token host rollback stream 80499
buffer socket pool table cache warning client timeout host index patch debug user thread 98303
module pool request module timeout interval report 9103
module schema warning schema handler stream thread cache 61508
stream report pool patch handler trace debug 25745
token agent agent pool interval gauge session trace 47682
value query config audit token port pool channel module port pool user 97326
level pool trace gauge schema level update debug debug interval timeout index 28536
metric level request pool pool socket 87444
host rollback channel table value value error 42909
error pool agent service retry agent pool stream counter agent handler service trace interval 61174
audit field retry schema report session agent token response 69451
query channel stream config batch 73138
request module session interval service metric debug 43212
port record interval window handler index warning report 18586
cache port buffer counter queue field user field user config buffer metric 30319
table metric channel handler channel service 75289
queue pool access update value cache retry session counter user update service retry field 97485
config interval counter buffer 56602
request schema audit role level 77902
window rollback config metric socket buffer patch patch config token interval 7664
cache warning socket update report metric 81080
cache commit client timeout host window host 20921
value metric debug client request request channel update index batch patch table server 15488
field access stream metric table thread interval error module update 76377
client update handler buffer warning buffer 99776
rollback window service counter status 79787
level error thread level window client channel trace query 44078
session batch timeout service 50762
field counter role report trace retry counter agent 7436
token buffer commit audit debug error patch error role query handler 20222
response trace window upda