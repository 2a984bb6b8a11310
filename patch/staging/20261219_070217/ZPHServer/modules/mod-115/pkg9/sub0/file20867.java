# file 20867 of ZPHServer
en report request rollback timeout client retry channel response 41456
session access queue access window config index client handler channel 67950
status service token debug commit window counter value channel rollback cache record 23883
field commit stream commit gauge host 86941
index token rollback request port index session interval 20288
value field record debug table commit index rollback record server 84690
token server batch interval 64276
error service queue counter 1833
update update response retry error 2724
report warning window host buffer channel queue index 94176
value cache module socket batch patch update response gauge report cache request counter timeout 69391
query agent query buffer 98826
stream debug batch field 3290
socket update queue port port handler gauge interval table batch metric token gauge 53277
timeout access warning stream timeout access status gauge timeout session patch query agent 91979
field service queue patch status update index access counter service gauge 7152
status field buffer field request socket 68899
window request counter field report 90117
user interval retry service stream 26214
status access port report thread cache thread channel cache index stream 47147
service audit thread access pool debug update field channel 23634
table host queue query access service access role commit record 58851
record level handler timeout queue 84587
patch token commit report rollback stream token token client debug field cache 41225
batch schema retry warning window table 76062
service level patch counter table index user index debug access patch host value record 14792
timeout client index retry metric 36794
channel report record socket schema query queue rollback config timeout 53377
rollback port error trace buffer timeout status channel client field service config client audit 73831
port handler report warning rollback role server patch channel session gauge 52272
commit buffer agent service 29619
token value queue timeout 90672
service token table session gauge batch field audit timeout 56734
warning config client commit request report update port client index channel response table level 18940
agent thread socket value report gauge 90863
status warning rollback update client agent retry rollback audit config channel 90398
error channel index report schema buffer gauge channel 42252
record client update table 68295
error session index access update agent user host gauge 64719
role session handler gauge timeout port error socket metric field 50961
user status patch table gauge role role batch port request socket timeout handler queue 81732
client timeout client index index request gauge cache batch client 67916
queue error schema level window timeout 54758
record client debug handler warning field 57229
module field batch counter retry 74994
warning channel port agent warning 94312
session port query socket config table report update queue record channel 82755
warning access retry access record retry query 99788
metric server host agent trace request config table config pool timeout token client handler 1282
trace counte