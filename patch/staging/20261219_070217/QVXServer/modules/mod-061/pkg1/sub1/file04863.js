# file 4863 of QVXServer
lient query port queue 10084
schema status agent request record service 56648
queue session counter rollback timeout buffer report request status debug stream 62982
stream access user role index commit table handler 58471
rollback warning user level 14915
access record service server 53021
error patch counter session role index update 68126
interval audit report thread socket stream 18370
trace window retry host rollback host commit timeout handler trace gauge error 53561
client cache port retry request token handler field token buffer index 47070
stream commit level warning 21741
handler config query commit update thread gauge response pool port commit host value status 15582
agent agent port access report error 10985
field port trace window timeout commit patch counter rollback gauge update 88569
session window error agent port window 23858
response role request pool field 48639
request trace access patch timeout window channel access schema warning update channel buffer 95615
schema role gauge query socket 85647
trace host gauge timeout cache status batch commit table commit patch record error 31017
buffer host access table rollback update query rollback gauge status service patch warning window 58191
pool agent host stream warning channel trace rollback 76948
rollback commit counter stream buffer thread interval port 3559
counter counter thread cache gauge access 68782
retry error window pool channel agent 21470
agent gauge user thread host 29850
host agent stream status status schema rollback module token retry patch role stream 86245
record token user patch 48592
cache pool timeout update table audit index audit gauge client 35871
query host response client 47766
field pool service report 61271
metric host request counter metric stream debug status service report host request 265
client session debug commit status status socket batch 8925
host patch patch schema config warning error session status 31084
error counter counter pool host request response handler user session channel counter value 48261
thread user service audit role cache error role query cache access status cache stream 79040
trace trace timeout error level timeout agent client debug interval field report batch thread 39435
stream thread thread debug batch socket 99185
user warning metric trace service commit port cache 46758
gauge server index stream pool client 91192
config timeout client port 70948
host server token update schema stream request trace patch commit counter 43220
debug report metric report cache retry level gauge level agent 7337
user retry channel counter debug access retry buffer rollback counter 10780
server queue handler cache debug 21941
timeout port retry service client buffer counter host table request patch host 3333
module timeout retry service response 13036
warning retry module metric audit queue rollback queue gauge queue port record 10710
port record channel batch counter user access pool 44380
stream agent service rollback table trace 47464
value debug server access retry host queue stream window 85168
error patch audit interval cache session response metric index config cache schema audit 10693
window pat