# file 21218 of ZPHServer
ken table window port queue channel retry 35965
server port session channel server 20536
debug interval field channel host response metric 97022
metric level queue metric value host session role rollback timeout warning interval retry 90184
debug session thread report access port window 94358
channel gauge port error warning commit access agent update audit audit field 8653
patch field cache timeout metric user report 85147
field host error host debug pool 57394
pool index metric value cache 96615
user agent record metric table channel 57165
user schema error client gauge 63505
index patch server commit request record 58955
token retry index warning schema debug handler metric response index status retry 77294
role table trace gauge client server server handler retry batch commit 72961
cache port config user client 69685
rollback table server trace 72514
pool trace socket value counter user value retry timeout warning 32400
stream response schema request field token record handler update 1164
interval pool trace cache handler role agent access update metric report update 33886
field error interval warning patch trace patch level token window report 68593
index host metric socket value client server interval client 9288
channel rollback pool retry 60876
index client table stream stream role role queue metric level warning table 22040
service debug level error record port retry response interval channel debug 32961
config token role interv