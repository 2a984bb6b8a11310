# file 15044 of ZPHServer
lue thread client error service config patch audit 98692
queue stream service pool index channel retry stream handler 79275
batch update queue config channel update host 13555
socket audit rollback field pool metric module buffer counter response record access 92207
trace level debug table timeout module record counter commit 15771
timeout config service host update schema rollback response 14173
interval client table stream field response stream pool pool level gauge 60037
agent access stream report 66123
index interval commit retry timeout retry timeout commit record schema audit index index 62332
service patch service schema cache pool 67182
server gauge metric batch counter gauge 33952
timeout retry query client report update level request trace field channel port audit 88489
counter retry session request error warning 54339
table agent response pool cache agent channel request role status record error role 33
update metric buffer request level metric 76476
error host client stream queue commit counter trace batch buffer value report cache commit 80453
warning counter session window role debug 29114
response window warning schema host 84520
error status retry module query buffer token warning role session server interval window 81829
pool batch response response error 82577
module user record report service queue patch cache 30777
counter audit schema index stream role interval 21749
session client token config role port user table status status report 65