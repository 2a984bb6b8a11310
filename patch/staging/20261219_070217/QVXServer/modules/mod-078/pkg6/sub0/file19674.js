# file 19674 of QVXServer
ror window 99699
batch token query index trace thread host session channel commit session access channel 13668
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
level module module level ba