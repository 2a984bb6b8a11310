# file 140 of ZPHServer
ry host debug role queue user debug trace service role 56996
module token user debug access queue 87947
client service commit field schema port trace 77647
debug access query module query window batch counter patch access 60137
pool table cache retry table session audit 40191
retry metric pool module role server cache update 90962
service level pool warning role record queue response 8699
thread role session update interval buffer 89908
request service token thread module query 60211
access server pool pool report metric gauge 14244
buffer counter cache value 55756
module port index status debug response commit error module report service cache level role 77611
schema buffer index warning host server level field query debug patch index session handler 65961
gauge module buffer interval index stream pool value module request patch queue metric 12054
interval retry counter table agent window client index query interval level 40517
trace batch error report interval commit token client config interval rollback retry buffer 32780
client thread agent error retry batch 36515
index server trace socket thread audit module server channel query queue 29899
retry debug timeout channel retry client handler thread level buffer 64996
thread gauge channel interval counter cache buffer queue 82503
socket pool field session patch response window counter error request index port config 82449
patch thread schema gauge status 1662
server channel interval handler warning error 84885
value response metric debug index window response update timeout pool value patch timeout 72747
response commit agent query agent rollback interval value 31461
level cache config table 79399
config role query token port patch status user trace channel field host 91848
socket patch client batch user error server queue port counter 98810
field retry channel agent module config server cache 18970
index server user retry window config agent level role port metric batch 14845
level error level value server record stream field buffer value response module warning channel 17187
service query access query thread thread client index 72466
port audit channel user buffer 21379
port trace gauge counter port pool host batch queue stream 3097
warning window host table client report schema 65346
record buffer request warning window agent index metric table schema host queue 46085
index window service patch counter session server session record access status access 16636
error patch server request gauge metric error client patch error record channel client 31667
client request request session field query rollback session audit session service service batch 33806
session session host port metric interval index 43457
batch user record module 28273
role host interval batch 66822
status stream port patch audit schema metric 20962
report cache window gauge query handler 62433
rollback host cache pool buffer pool role agent value batch cache port cache 26087
index record report buffer window 