# file 21222 of QVXServer
field audit error counter retry 9121
rollback request gauge level server gauge counter config update timeout status warning 94293
metric module batch trace user interval patch interval gauge table buffer table 33279
gauge session commit record warning role service 64913
level pool session module audit counter service index 69923
field role counter error record warning debug token retry response 3629
audit thread buffer port 24942
agent debug buffer table table patch agent agent status pool update access handler gauge 17662
queue client record window metric 63826
report service rollback debug server 98154
trace queue gauge buffer status timeout config access warning agent role commit query 82977
window report commit agent index session token timeout value 99086
client host debug stream stream rollback service token counter record queue counter 46212
patch field token metric error update counter stream rollback stream session 20588
gauge pool table cache config retry stream gauge trace audit update 78577
cache warning record response service 49121
table warning client socket 70995
client retry thread rollback agent update report 25059
handler port interval gauge interval 48119
level server window schema status report 44761
module counter update schema table request window access schema query window level 7097
warning index metric rollback access request response commit query 5326
value counter access retry timeout access client client handler 72992
access gauge field client agent 55871
patch warning client commit patch stream cache index client pool timeout 912
field cache table port queue audit debug table socket config access status interval update 14532
window pool update level report pool field server queue 68956
metric schema stream response 80777
report token level client value channel report fi