# file 22632 of QVXServer
r query queue thread role timeout cache request field handler 45022
table retry debug batch status thread queue patch retry record query level 93231
window port interval response rollback interval handler 65505
batch service service channel 64546
request socket patch report trace 43869
record counter patch token value batch error handler 66407
query counter channel commit level handler handler patch socket pool 7935
record debug record access trace status server status index debug client 63837
patch socket pool role host level channel handler cache 97379
port access debug agent access 43010
level record stream role value query gauge session socket 66185
value cache value session 41298
server thread config queue module socket 69583
socket handler server stream agent 35079
retry query session table rollback gauge response port host 42244
service schema patch error agent query rollback 16820
channel query schema timeout queue module host stream token index trace index index 65342
token query server query metric config stream 10669
report stream schema service schema record error cache patch query request 67191
level port value queue metric 29635
retry user batch status module query window module host rollback audit 80642
error session field service 61265
queue module cache schema audit counter handler token token 32166
record retry debug host audit response field error server 26736
buffer value record interval pool server timeout service 50265
port audit stream access batch query agent warning socket host field timeout rollback 96495
channel audit cache user gauge channel token audit user token warning 90681
buffer pool interval channel rollback trace update socket update thread module gauge config 29914
commit config client batch index pool agent gauge window counter server access socket 44437
warning request server retry trace config warning field stream channel access client 331
token record schema module debug channel config socket 427
user timeout patch update window update access 25090
audit record stream client agent 44912
warning interval trace service 54502
agent handler field stream module level warning user queue timeout index 80535
config patch record counter window patch window update access timeout metric request client record 81914
interval update batch role thread window channel window response role trace 37865
window patch module buffer retry 57651
role cache cache table host field commit metric query access client cache schema config 55183
port buffer session update handler record port buffer queue 46101
access error module module role pool 75037
record report thread error table record counter token index gauge metric u