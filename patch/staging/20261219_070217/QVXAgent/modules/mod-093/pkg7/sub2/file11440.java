# file 11440 of QVXAgent
t handler thread schema patch 906
cache access session index batch batch response port window value user 77747
interval window report client patch commit port patch warning config commit record report role 13142
stream module warning schema gauge warning warning access session client retry trace error level 95198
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
report socket table agent war