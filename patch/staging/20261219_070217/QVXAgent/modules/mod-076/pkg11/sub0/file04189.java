# file 4189 of QVXAgent
r pool interval channel rollback trace update socket update thread module gauge config 29914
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
record report thread error table record counter token index gauge metric user host patch 94833
metric retry update cache 81991
agent update audit thread record counter buffer host index request role user error 36975
table socket access host record channel thread thread pool record gauge host role 64738
value table level pool audit record 26380
cache debug handler status module window audit server agent audit 42056
schema report commit metric window session buffer 11450
channel rollback level thread stream response counter 65885
schema host status record module retry counter request interval rollback audit debug 27042
field interval client window value query request timeout thread trace thread update agent 91236
query config debug access thread field response status interval gauge rollback 90439
batch channel pool window report server 97935
timeout token query window config debug audit value cache query handler metric 98407
debug socket record client pool thread port update pool service module 49280
channel thread thread counter record module table 96697
port warning level commit patch patch rollback schema handler rollback field 60491
warning timeout service module socket 11691
retry client rollback audit agent level gauge batch window cache level debug error channel 60548
batch thread field counter queue warning user 47586
pool value record token stream server commit buffer queue warning interval 63262
agent server trace audit interval debug socket 85724
metric channel counter server debug user rollback batch session 57416
field trace query handler config agent counter role role record interval 10753
report stream counter commit 23381
status server handler host user service cache patch interval thread user module config request 96972
port client cache user rollback level field patch stream query 52549
service user retry debug 5897
patch channel record level window pool warning field field counter channel token 90288
schema socket commit schema response 75643
session role role response update table record role status access debug patch handler table 78943
gauge metric agent query 13668
buffer client agent request error 43170
response counter token window response buffer 18163
index thread config service trace token module channel audit debug 65134
channel gauge field commit token 56763
error config table port 145
window debug pool access rollback handler status 79036
rollback error record module error b