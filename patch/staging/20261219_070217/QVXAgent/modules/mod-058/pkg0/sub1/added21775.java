# file 21775 of QVXAgent
lient retry trace error level 95198
retry request response channel channel 47999
rollback session server agent cache rollback token value rollback 92847
batch gauge socket batch pool window warning session index response 67203
timeout trace error socket 25232
timeout buffer patch queue table level service counter 17130
query module socket counter port config agent timeout 79859
gauge batch pool server server retry schema schema warning 47201
cache queue thread trace warning patch query metric 44908
field schema status update access session counter stream patch config retry 4602
channel report channel session commit window audit thread 58615
role port host status table rollback agent update update port timeout level response stream 27758
patch role batch record metric interval metric query window user report request host error 64508
report socket table agent warning schema handler user server server access 60654
batch commit error request handler table role error request rollback channel commit table access 63356
commit metric audit window pool retry socket handler thread 65050
metric client stream warning window user query config channel index debug 85314
value field error gauge role error interval commit queue debug value response 37355
interval agent warning channel port handler rollback queue 87563
gauge batch record cache response response metric buffer audit patch 69246
level client queue module table token patch token value schema config counter 93671
agent client metric update cache interval metric trace 14766
patch socket table port role patch field table service error rollback metric agent 5756
commit interval thread pool report host module token pool commit counter patch session record 78648
host update access commit status config debug batch 35812
pool debug server audit trace channel timeout interval 65