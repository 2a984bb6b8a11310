# file 6594 of QVXServer
ient server socket window session gauge agent table query response interval batch socket 35205
gauge agent patch status schema status token record response 61662
warning commit counter schema timeout window access debug host patch interval 4783
timeout update user schema queue gauge retry debug request server 80273
pool handler stream socket metric socket queue window stream socket host user server 13589
session agent request commit retry cache 86007
metric interval query rollback report commit metric 94060
agent value access query table schema 76027
host rollback stream pool query role patch 69267
trace patch client timeout window trace thread audit stream handler session window cache debug 52867
stream record queue schema host report audit pool status user host token queue stream 47171
status batch gauge field cache role cache value role port schema thread pool 25486
status channel module token query pool trace query pool table port user 34806
thread query timeout token access status audit level retry access user warning channel stream 53428
access index gauge host access token rollback update error cache trace interval 23191
rollback server token record client thread metric buffer 73452
queue update metric level client counter trace queue batch cache 2917
request rollback module token buffer 43037
audit index report timeout cache socket socket update value 53854
agent query client response commit client 97593
index status socket pool port index 29238
index retry commit commit 57219
buffer metric update index value session socket port service 9364
host module module channel 71612
field client role request module pool audit module interval socket warning user 41846
report server batch client counter debug module role 45804
user trace value query batch patch client level commit host error 14313
channel queue session queue gauge channel module retry agent socket service 71326
window window warning user query user 77463
window index warning queue schema buffer socket index gauge 17577
schema queue commit value field buffer trace rollback cache counter 18028
request value cache warning counter report value audit cache trace client gauge window 13434
host gauge metric status 20265
counter counter role status agent record cache client 39903
handler level patch client schema module 22526
server host warning port stream index queue cache buffer timeout 59151
client