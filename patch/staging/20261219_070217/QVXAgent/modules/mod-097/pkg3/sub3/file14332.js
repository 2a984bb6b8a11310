# file 14332 of QVXAgent
16226
thread timeout port gauge module stream 51380
window socket trace socket value service handler access user stream 6164
warning status level pool 36910
commit client port commit value agent retry batch schema metric status service 61759
audit thread pool host cache 18241
token report request rollback timeout client retry channel response 41456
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
to