# file 11413 of QVXAgent
 client 77361
record buffer token socket query cache queue socket schema gauge stream report 51577
handler agent level level window host schema level report token 13364
table agent window patch client 17584
counter module timeout handler error session rollback host user trace module timeout update status 13473
client query batch retry table report trace commit cache access 95181
interval agent level thread batch batch patch stream 17902
counter cache pool error host token table host stream batch status stream window client 42682
batch batch warning table service buffer channel report 91184
timeout config window index rollback port warning schema 72320
pool rollback patch interval value request host error table batch access channel 8170
schema field thread update commit access thread gauge port error client index 1575
client audit counter token metric thread session commit pool stream 34447
session audit updat