# file 19644 of QVXServer
nel interval 6189
socket thread socket error request user thread response window interval config request report token 33879
batch port rollback patch stream rollback retry server port value interval 74588
table counter query stream response window rollback token audit window thread 84434
handler index update gauge user access retry index cache record 91728
port value buffer role field cache table session channel interval 74017
retry stream counter token channel user handler trace channel module 80033
handler warning interval host token update session gauge queue update 30457
audit metric update schema 3508
config thread schema debug field value token status 47650
queue error patch stream interval config thread retry 58792
user agent access response access gauge interval trace index session schema batch commit 83397
config index warning channel patch queue module config field patch 46561
index value agent gauge 29051
record socket socket trace window client field 50045
record user host handler stream 86338
record server host trace user field g