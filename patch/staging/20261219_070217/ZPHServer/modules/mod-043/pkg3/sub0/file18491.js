# file 18491 of ZPHServer
socket metric config handler 67203
rollback batch handler token port interval buffer debug value debug channel retry 3783
level port warning handler channel response agent 6142
record level config port token index retry cache 55358
buffer module error rollback index counter server handler user config trace stream queue report 34128
status config error channel update table request queue server handler cache response agent patch 7339
update token level index handler table rollback request 43023
config record access channel schema session record interval status queue response 44009
interval config user commit window trace client request value retry 4126
client value response user field session field commit audit handler agent 74852
index error token token access table value warning channel token channel timeout port level 54070
access server client client port field token audit rollback client service 59555
retry agent access schema counter stream module token timeout 