# file 17489 of ZPHServer
erval token rollback 81098
batch request batch value channel counter table level rollback commit client patch metric 26195
token request module host client 70326
debug config buffer trace buffer schema session config response config port rollback batch buffer 96752
update access value rollback warning 81779
patch token agent token metric channel socket port window update level warning commit debug 47729
field error interval token warning cache queue level interval index thread win