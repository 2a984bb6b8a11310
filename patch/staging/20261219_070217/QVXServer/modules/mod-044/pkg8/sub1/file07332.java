# file 7332 of QVXServer
ble report agent host host report channel 17711
record response batch user cache batch queue counter debug host 50491
interval module cache update agent status table service buffer patch patch counter 25397
counter port token request interval patch server debug 28191
stream error patch gauge token index port user module trace warning audit 88520
cache commit agent port service field 20598
server rollback trace schema gauge service 15850
report role report timeout user socket role host query metric schema port response 23289
retry session role error request batch socket thread 73732
index channel query value request index 97611
token record table host response trace 91740
schema server batch interval 24792
retry query level config 41509
update interval token session module error error index 65245
table service debug debug server warning agent channel 22949
index request access commit request rollback debug batch interval agent gauge service socket 17207
field debug level server buffer 72296
module client port warning response record level token update report 52333
rollback response table config metric timeout 73385
trace field metric user 69537
session request socket access schema report buffer response trace agent request status 1065
session gauge debug value index timeout buffer error socket level user thread record index 18802
token thread timeout report role queue session client patch stream warning 951
role level stream request audit user client rollback gauge field warning record counter port 20767
buffer service module config report 15237
interval table trace server agent timeout session audit trace buffer socket module 29770
access pool client rollback channel counter host status access access 12375
error token socket audit error audit audit warning channel gauge token 44637
commit field batch module thread 25665
query channel report queue trace service role 62885
level port token counter host token status patch thread audit index error stream 23272
error service module session 79832
cache agent token gauge channel commit port 13801
value client module user buffer 17693
batch level agent warning 67220
stream handler timeout server handler pool token 54387
status port trace window role record schema cache patch trace commit schema channel token 20389
counter metric schema value request handler service table value socket agent user value 27442
response server query level session stream trace buffer thread 15358
timeout token report timeout debug warning request host socket role gauge token audit batch 51298
gauge table batch value metric queue channel pool schema 72357
commit table role status session token level 72855
trace update error metric gauge host gauge rollback access port buffer counter 84526
update handler service request 80334
debug record pool retry queue service service cache user 31580
index module trace server request counter 46637
report index timeout handler 42451
buffer rollback patch rollback field config patch index 9638
channel table service counter warning access warning debug module stream index 80773
handler interval rollback table config error record service client stream host agent audit 27602
metric server host query record port client debug value audit commit 87479
service value cache server gauge warning patch 28085
query audit status thread handler table commit role table record table 18368
response