# file 207 of QVXServer
annel metric agent 30162
commit report module response update cache host patch channel 31996
agent timeout agent update patch timeout session 85948
commit socket timeout retry metric access channel access thread patch status channel 36576
patch rollback table interval window update interval request config 91677
error cache level report retry window cache 55497
query schema thread 