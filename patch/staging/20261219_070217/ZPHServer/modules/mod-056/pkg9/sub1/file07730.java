# file 7730 of ZPHServer
t service audit access gauge token rollback update warning role update patch agent 12023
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
retry service schema field response update counter rollback batc