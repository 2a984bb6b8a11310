# file 361 of QVXAgent
gauge channel interval counter cache buffer queue 82503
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
index record report buffer window debug stream table 78697
role index role channel token value report patch 29072
value host handler trace channel retry patch interval metric gauge service 74882
session level record metric thread 53195
host update gauge stream pool query commit token interval socket config 54577
trace host user status response interval module rollback token thread access 46043
interval service counter schema met