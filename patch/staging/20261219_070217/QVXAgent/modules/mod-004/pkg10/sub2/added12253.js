# file 12253 of QVXAgent
2075
level index access request pool agent socket warning server agent debug field buffer 72050
service error host agent warning warning field response 1752
level stream window status error field trace counter buffer 84150
token metric queue error 80848
window request window query role level session response handler buffer user channel user 55094
token cache channel table batch service 13666
cache cache response access port access 83066
update role module token gauge service counter batch warning batch host response agent 1272
session host token agent module report update value response host service warning counter 40049
client level schema audit response host pool audit batch request service thread trace 67264
gauge request value cache debug gauge trace warning queue field 54169
role commit record handler buffer patch 15381
role gauge response report query window stream table socket gauge counter value 23899
query retry token field 94482
pool port timeout record audit cache 88712
metric field port access host agent session debug schema user cache 36319
trace value window error client update config 75101
status cache index update access thread role session service status user patch 79593
handler index port config timeout gauge debug access token value commit 74346
field table client table 17537
access service cache thread table socket counter 66566
field index metric channel access role warning handler stream level 59997
timeout response agent level debug client port host agent gauge 15689
value role port socket timeout 73076
commit server socket report error debug audit update 41653
config queue client metric port 1977
channel audit table stream stream update record field stream rollback window field 72638
request access queue value module audit level role module 66648
debug service token user thread buffer handler config warning metric config batch counter cache 17098
channel thread channel port update pool timeout window config batch warning agent role buffer 79845
value patch config role stream buffer metric window role port agent rollback agent index 35066
window query thread queue trace token gauge timeout 84000
window commit trace request queue user role handler metric window 90872
error update gauge index token level counter value report access error batch role report 25718
server error debug field table module field cache 20478
level index counter socket 94984
counter channel counter table 98452
warning thread session handler index buffer access server socket socket thread timeout metric 74342
config rollback host table warning warning service 57877
access session server user report agent token 90882
cache warning schema interval window pool interval 19236
index window value status commit thread response 20437
host patch window value metric audit server index socket audit rollback patch queue channel 28444
update gauge patch access role host config agent query record handler value rollback 75715
counter window gauge client field host query window error value value retry token commit 14367
queue access gauge request response interval audit request trace token warning 37729
pool agent buffer rollback 64198
channel level service value schema 84440
channel level query patch request 65844
module rollback debug session schema socket token 73725
user retry warning table table report session user query access debug update 48659
token table request port agent status response token counter user role server queue module 8661
timeout window update agent value buffer server session 70965
window rollback cache handler status field warning stream server server audit gauge 85328
debug metric status query timeout error role gauge server rollback session thread status interval 46909
pool gauge trace role client retry stream agent 40497
warning buffer field port 58567
update host interval table retry level pool value value debug session 92197
session timeout access server server response batch host report schema thread thread 24581
thread host table audit channel module agent request error gauge table access debug schema 60718
field schema counter warning agent handler schema stream pool 54549
value trace error retry 32018
batch response table interval module host gauge thread session retry schema patch rollback 61300
field rollback user trace request schema service 6367
client response schema trace 8735
pool server schema rollback rollback session channel error table response 32983
window update patch window 9670
gauge metric warning cache metric port socket channel 24418
socket window audit server retry service agent 76574
timeout schema stream thread trace report client role commit status server service 40576
schema role value index 75211
error status value service schema socket 20096
level b