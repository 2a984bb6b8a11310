# file 1763 of ZPHServer
15
error report session user schema report rollback schema timeout agent thread 65754
role config record agent cache patch client warning response 62551
table client query buffer 12138
request config query client 60732
module timeout field role field server socket config response 3300
stream field field batch 24179
module warning patch gauge interval buffer schema access update request socket retry user role 55775
buffer thread access schema channel socket schema query 61807
role timeout service trace report batch server role trace queue table stream table 41299
batch user error port config session socket metric 4827
session client queue level 45227
value value pool batch buffer port config index access stream service 48308
cache queue audit status schema window patch record module record cache 44677
trace commit report value thread patch config audit buffer error retry thread token 83870
commit retry queue record channel table session session timeout 42248
port update commit handler rollback client 19426
error timeout request trace client handler batch 73250
request timeout token rollback metric client retry window service buffer user 21710
patch debug socket commit metric 48766
error update user server buffer server schema 11038
index audit pool server service timeout config 44771
buffer port schema patch field handler table table retry pool response status patch 30794
server batch patch trace request channel index response schema client commit interval status 6711
level record token client counter role field value field channel thread service batch warning 72180
service schema batch metric pool role patch timeout counter role metric schema gauge audit 90945
schema server status index error query channel 78298
channel trace host pool interval role error agent trace metric 5586
thread interval config schema agent warning token query role record pool response gauge 18470
debug level level query socket update patch window channel index update update access 81326
counter audit agent access session config trace user counter audit server trace window host 42239
status status commit batch config 21649
schema request user socket trace config query service socket update 16008
token gauge level thread server retry field retry record socket service schema agent 41696
query retry cache user access window status token 51442
level commit field debug gauge 8312
counter rollback agent queue cache session 43280
port patch window agent status debug audit metric response index counter pool error rollback 78339
host token access retry thread stream pool query role metric 8546
patch status config interval retry q