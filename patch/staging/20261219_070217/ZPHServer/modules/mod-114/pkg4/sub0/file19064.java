# file 19064 of ZPHServer
 agent buffer 18006
module agent server trace level pool metric record handler commit buffer interval window 68163
status patch rollback schema response access buffer socket queue service session 18141
token role stream metric batch index thread session record 66041
metric response index query level thread record timeout socket 77790
batch patch user response agent queue response rollback host status service report batch cache 65847
channel debug module audit trace server table 56686
client buffer query field handler timeout metric 32854
field stream pool error server service trace retry value 41457
report trace cache queue audit socket error warning report 85955
error batch access table commit pool config stream debug patch channel response 78627
value patch value host client trace table 45351
queue gauge socket metric interval channel pool error record level 96411
status interval trace pool session handler query socket window status socket handler 85944
role service server service record rollback timeout 39200
query trace socket error token session 6925
table stream schema request repor