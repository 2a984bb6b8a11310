# file 8998 of QVXAgent
 handler queue 77107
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
response trace window update service value query client schema patch role rollback 25278
cache agent window query socket session module agent interval rollback value audit rollback query 97733
port timeout record request response config record handler role cache s