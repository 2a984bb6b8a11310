# file 2422 of QVXAgent
ig interval retry query report query debug level 66618
queue role record error client field buffer cache warning debug socket handler field agent 59217
field pool access schema value table response token 56522
access access queue interval 45033
record schema pool window service report socket request 59268
thread agent interval token timeout token access 49639
rollback gauge rollback role token audit config buffer 36169
rollback index gauge report 69214
retry user audit user 56571
buffer table commit interval thread 87046
query client client schema status stream client rollback 98642
error role field queue patch pool handler 53522
interval host token handler audit request error response retry debug queue 65440
role window patch index agent report patch role timeout response schema 46015
record table stream handler table patch table access patch level buffer response metric 10250
window session report thread service table retry patch update status 23601
schema access server service 24110
field handler gauge value 94967
pool batch role service access status batch level debug metric status status host access 39770
channel socket host commit cache query 93257
queue session schema patch socket query table index retry 90441
commit patch config request report access access field 11218
module queue index role stream patch role commit schema service 20877
interval rollback error user retry audit commit value 8303
config client record table role 63147
counter table report host window field pool trace role 4711
module user config user field status pool pool cache handler table counter value 57334
batch port schema config retry field session 12803
record host handler value role timeout agent response handler thread schema socket status config 3503
retry error trace client report thread 55993
patch error field config trace window window commit table 39727
server access window cache port report audit module client commit role retry 81883
port query token config request session agent commit metric session 24266
cache service level debug error cache module handler 10412
table client server response config service query retry pool record config value commit config 1247
audit service counter channel thread socket schema access status client access 98434
commit role host cache 68164
trace query field interval timeout patch level handler 32736
response module stream pool cache warning host buffer retry host record 62068
socket field batch warning rollback audit index table module host 32243
retr