# file 20164 of QVXAgent
49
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
interval service counter schema metric window timeout counter warning handler batch response 8858
queue table queue queue rollback request module patch index client service 75709
status status update port debug token 56791
table gauge table update counter debug socket patch 29199
query handler status counter channel query 92968
metric metric counter agent 86313
service response batch port host queue 52764
counter buffer audit patch client thread warning counter client schema report 36398
response buffer module agent pool index agent cache level index socket 88681
thread buffer debug batch index level interval field session service table field 95545
agent cache handler commit buffer agent stream 63097
module rollback status record 41425
query interval query channel 92442
warning response index field value update schema timeout response user trace rollback client 53064
host commit service user service level warning response metric counter token index socket update 76692
update buffer host value counter module record cache report client thread field value 22138
host request level retry counter schema timeout 41365
agent counter report thread patch stream field gauge handler window port port agent value 54921
queue audit buffer cache trace client 25991
level host pool user channel socket index agent commit schema 20272
module report retry user socket report report channel report token gauge query config 51831
role client index update socket socket cache pool batch retry rollback access config 71481
table host request queue port buffer port server audit buffer warning session table 70456
window table window queue port trace table access client update session request session stream 76208
audit channel batch field timeout request config pool value cache session 24326
report request commit stream interval rollback query gauge field 87888
socket token port port token service config request client 58014
port update cache thread debug 36958
timeout batch cache field metric agent 50012
status report report socket counter channel handler port 79283
response err