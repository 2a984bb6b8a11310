# file 17663 of ZPHServer
l session record socket retry patch batch 77770
response patch update debug retry error buffer retry 38667
user gauge response access retry stream 45018
request cache server token session pool status handler access response buffer batch query 83937
pool rollback patch update query status 77547
pool buffer audit interval 72903
response debug host config gauge 82793
field channel agent counter 4846
query status error record patch agent service handler 36327
thread debug response update channel audit patch error audit schema 26987
window request trace metric gauge status report service table query queue error server agent 65058
channel table request status agent table 80374
query host port trace response response host patch commit gauge socket table response 34189
socket queue trace access host 60313
config debug level handler batch field counter schema session gauge 40237
client port value warning index index table error 33168
cache host channel pool response report 34307
module module buffer rollback session request session record patch schema table status 95301
role value cache update trace response 18067
queue trace channel audit batch response response retry audit timeout 40022
socket cache error level request thread user channel retry status metric table metric 68628
interval retry rollback value debug commit pool server handler pool 98146
token field channel handler module role thread metric 1576
buffer counter debug error token cache error metric status debug 39130
token trace status role token thread rollback timeout warning rollback index host role request 52317
index value pool stream token buffer user access retry 65060
host handler field value batch role debug metric pool 14956
value report query update report field 94396
config queue query thread channel handler gauge 20895
access client rollback index status interval counter token batch cache token 76729
commit schema host module role window 85729
counter session timeout interval status counter level pool gauge user debug socket update 58769
batch audit gauge service server status rollback host query index field role service request 91271
error counter counter timeout thread patch 30366
record gauge level port commit agent metric debug 24385
module trace update socket role service gauge module gauge commit window audit timeout client 92290
retry status module table stream access session audit token gauge level counter buffer 33860
config retry access gauge module audit audit status agent audit config 42047
socket cache update pool index pool debug user 69658
warning index user commit buffer index report agent session 68682
retry queue schema level level batch timeout handler access config request response 40318
session service request session audit 37711
status module session user index schema timeout queue update record session record 28929
response error timeout field service gauge user buffer user port 17007
field token audit pool access stream client value record token 31160
token cache cache window queue agent stream 94316
user port update batch query channel 35749
rollback counter record patch cache schema commit 61342
access table audit pool token token client field handler stream retry query request index 71183
config batch service table 94831
channel metric socket client debug commit port session rollback user batch audit