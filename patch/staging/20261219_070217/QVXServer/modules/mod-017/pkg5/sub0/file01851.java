# file 1851 of QVXServer
ndex trace thread host session channel commit session access channel 13668
table thread warning update 24410
stream response retry config service debug module batch level agent service trace update port 4016
cache access table thread 68659
channel socket query thread service gauge socket status handler token level interval 50307
table session access interval socket cache buffer commit request level query commit 89720
port report cache agent 13972
field field queue host batch 31254
rollback rollback counter index handler error pool port role pool 57685
metric status counter report index batch query index 42778
timeout user gauge commit user batch batch patch 83776
port cache interval service 79165
role request interval request request status update buffer query trace index pool schema 80678
user update counter table handler response 85876
level module module level batch buffer index record 11421
value index audit window request queue pool gauge channel batch 4141
pool query table stream session record token agent schema channel 12781
debug update buffer config config service cache module module 21514
audit user port respons