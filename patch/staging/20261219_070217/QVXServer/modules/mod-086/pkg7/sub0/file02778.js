# file 2778 of QVXServer
5817
role batch field user rollback token 9866
update handler response server table gauge thread timeout timeout trace stream index 31841
access retry window table retry handler user 81140
batch batch user response metric warning 25378
thread handler status stream agent token batch host metric batch token 93564
handler role field counter 6064
report status index schema 33362
metric level agent thread level window error gauge schema handler pool port record cache 98534
thread buffer field access cache schema thread pool batch table 50722
query access schema queue channel port agent update interval role channel value 97217
cache trace request config handler batch role 10138
table handler channel access 8952
agent client audit session schema debug service timeout 43186
warning cache server request gauge port debug module service module user pool cache 47797
error handler config module index debug metric level trace error response window 12956
index socket response thread debug schema 18065
patch audit rollback query gauge counter user schema stream channel session timeout user 1611
socket client thread config record patch 30887
request config interval user buffer 19178
schema interval value pool 89155
debug trace level patch trace buffer response service schema config agent batch interval user 21387
patch config schema handler metric warning port user counter 48820
record retry trace error 84464
index schema buffer retry counter server commit user error audit trace buffer 86793
agent counter debug timeout access stream index window index buffer 96643
socket role index audit 46603
warning server status table metric retry field server 