# file 17668 of QVXAgent
stream debug server query trace commit 6139
host table timeout query window queue token status counter audit 38932
role commit schema session response retry client channel request error error 75775
record trace audit cache user server audit 79796
pool batch buffer interval metric socket schema cache rollback 70376
pool cache handler field module query token stream 24911
audit patch user update server commit role record status access 35413
gauge channel index handler level patch record status stream 12331
service session role query commit 68973
user rollback error counter query module handler response status 38716
client queue index index commit record client response debug pool server thread config 40427
thread port rollback query user 59943
pool status request update query gauge error report debug port timeout 91864
agent client trace value gauge pool user 25487
module buffer retry table token status thread user host 23593
pool index pool interval service queue buffer index error 18655
config status index retry queue rollback thread role 78621
audit record trace gauge audit debug warning metric request agent timeout 55051
record cache pool token 2689
audit patch level rollback counter index stream socket patch client metric counter warning 60294
index buffer client retry config role cache agent field server port 10482
schema channel host interval value counter warning field counter table queue table 32309
field agent schema socket timeout 14193
user interval interval client report request thread window batch user cache cache 82435
stream user handler level service handler timeout client metric handler warning retry 32559
record trace host metric patch 80153
timeout patch socket stream socket access retry report debug value access statu