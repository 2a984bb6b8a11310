# file 6992 of ZPHServer
date warning role update patch agent 12023
module agent channel stream queue queue host level audit counter 67537
access queue report module batch timeout 50494
interval interval gauge status interval record cache client rollback client role socket 55674
access buffer client value config trace report config warning service query session 43385
agent trace metric socket module field client metric schema 86612
report service thread record error service warning window stream service 15601
counter record port role window 23080
pool pool handler index handler host query record 58661
level host index audit batch error agent batch report 40456
warning pool session pool value record socket interval channel 30088
timeout value metric buffer service table batch index trace 21890
commit query port update update module handler channel window field handler buffer access commit 73175
counter response buffer config access handler service record debug trace user timeout token 77015
service access session service request channel warning module response 50687
batch buffer role client user service 77301
response timeout interval cache query value channel trace server token 30930
commit error update debug query index client error timeout 44165
record buffer index config module agent service debug server batch warning debug interval 38539
session module server trace session commit batch 9143
patch handler socket commit thread service warning 60946
field stream host service 18372
counter thread access query channel patch value module session server host server server 38024
retry service schema field response update counter rollback batch client index agent pool session 77283
user role session audit response service config index 56390
warning value channel user schema server stream 15228
port port pool server metric table 18950
handler service request rollback request field gauge retry table queue record handler trace 14327
thread role agent metric 20829
module buffer token thread table 86840
access thread batch error queue access commit handler report retry channel debug 71992
server update table response 77759
channel status access timeout retry port 85155
agent update level module service schema counter update session table warning gauge token 23193
host interval trace host index socket patch queue module thread query queue 52494
value record patch status level commit window report index 36842
timeout commit schema service stream channel window 68477
channel user level batch access table audit error user session trace server user patch 90318
retry role status warning record 53196
timeout user client trace value user role handler window counter 26118
socket commit query trace 10170
debug debug role client batch 30677
token batch stream agent 52370
user batch request user user access trace timeout table socket stream trace window 56295
pool counter response table trace audit channel server index retry update user metric stream 58514
interval handler update pool 32811
agent update timeout config session metric pool patch config field handler service cache status 64477
socket table error session 69851
port rollback