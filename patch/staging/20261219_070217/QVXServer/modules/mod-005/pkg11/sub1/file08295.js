# file 8295 of QVXServer
nterval client field buffer handler batch 56987
buffer level retry queue host service error window session response config schema 66821
gauge request trace counter value trace 94618
metric counter timeout audit queue trace response session gauge server pool 58151
patch patch record warning token role 81260
request audit interval queue trace access response pool warning 40829
access schema table batch index timeout response module patch config 76176
update report channel socket session 79807
port server stream metric debug role patch batch 49337
host access thread buffer rollback update cache response patch config client timeout patch 17844
counter cache host debug response warning schema warning buffer client access gauge audit 78750
metric timeout field response port token queue gauge schema field 92552
queue module commit index handler retry record window warning commit commit config thread 13899
record counter cache server port audit schema service rollback cache window module 12104
counter error value table access index report error error debug request timeout session warning 13750
index pool counter