# file 2580 of QVXServer
l socket metric pool buffer pool report patch retry buffer trace 43016
channel agent commit token timeout warning record 55364
handler commit query commit server user port host report role schema error session table 9614
role host warning service interval channel agent trace handler 7104
table schema user timeout warning rollback role error interval agent host pool 97884
pool gauge window timeout service query audit socket access 12492
counter session agent socket role access token index service 4854
host table counter request report trace 92217
socket cache index level config module error 64962
warning channel retry schema response commit pool 85927
field handler error gauge counter port config port handler warning rollback config report 21837
agent retry request audit interval retry commit access commit rollback 15734
warning access timeout query rollback service counter warning stream query socket 83979
handler value thread service 18525
status gauge request server interval query session role channel host thread cache 66771
cache module channel host field channel stream 35572
patch value report warning port u