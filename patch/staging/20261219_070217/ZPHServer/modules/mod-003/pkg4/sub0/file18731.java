# file 18731 of ZPHServer
tatus module error session 77485
update session server access audit timeout host gauge server index 32881
session queue table module table service 73000
queue metric warning field batch query role batch access host thread access buffer 23132
report error patch thread port metric session queue 51881
field token agent timeout access retry metric trace channel port server field 88871
rollback handler role level status batch index 56348
table level trace service server session queue audit counter counter level error 39555
commit batch query window agent queue host queue handler host record role pool 857
window index query pool port request query batch schema server gauge thread buffer 50258
socket channel debug user 82255
value socket warning server 9914
module batch report client token cache 34905
service client window commit queue report schema 49415
client warning timeout module warning retry access thread 38731
rollback metric timeout field 85859
retry buffer index query retry timeout metric socket host warning 68526
commit stream channel timeout host server 71719
pool user count