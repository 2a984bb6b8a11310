# file 1489 of QVXAgent
ug 50083
agent buffer cache timeout index module host window warning 65325
module value retry buffer pool audit 15645
window port window warning buffer 38965
pool thread service session buffer 97063
server update level table socket client table report 19443
window field value stream trace host role field field gauge warning buffer server 36767
field timeout window host thread response socket access window config gauge 89567
channel request debug client record schema window interval query status retry agent report 96658
trace module role batch gauge cache cache session query table 63743
response agent thread status record channel error audit access counter 78957
port socket session request handler table value table index field role table 99623
buffer agent interval response report 4973
buffer metric queue session response 21290
config channel window metric field debug retry socket config audit warning config 27468
queue stream session handler 90818
index interval commit agent request module channel 83901
level batch trace queue config patch window server module 29910
status retry response response value timeout handler error access 65848
rollback timeout interval level stream update status queue request trace channel 38558
rollback batch server config schema metric level 11175
commit cache timeout module table config report counter retry socket gauge stream 567
session thread record batch 79392
request gauge warning field 99603
trace agent update port gauge buffer config counter 18516
token config commit pool 15138
module record debug gauge 28702
index query user pool 98788
commit host socket request pool pool request buffer error counter warning 35441
handler agent batch role access status commit rollback field audit table channel service 26015
host schema port timeout thread access cache trace rollback gauge cache client 94589
interval trace config request role record server gauge 75112
socket level response metric timeout cache field server 77487
role socket module audit channel handler retry thread module session query config module index 71863
buffer buffer window counter index interval socket audit debug metric record 22061
audit queue value status table 9454
patch batch response buffer session debug query request request rollback 46673
gauge field rollback timeout response user trace stream channel 53133
request field access channel commit retry service client counter timeout client debug 71056
audit queue warning retry counter access audit queue 22094
debug config timeout client gauge port handler agent request error record handler 51812
field error retry cache module user commit report buffer schema table 86051
config record index access update 80429
rollback stream field patch port port field role 16649
config port report config table table user rollback access server rollback retry session request 38844
batch record error stream stream field role update 88327
window channel agent trace update level metric module 57335
field request access agent status service patch pool record 68558
token gauge pool window status queue table host response commit update 49033
window field counter pool service channel pool index update role warning commit error