# file 19438 of QVXAgent
ric rollback status 37247
debug gauge user port rollback retry user pool index warning level 1657
cache report stream update gauge server role table timeout 21264
server value service role 58396
field index request pool pool 85772
timeout service record stream role request warning 71559
schema index window port schema handler pool commit query index metric 52252
module user metric stream client index interval pool response cache 35615
port agent queue server client cache 6266
request report status service handler port client rollback token buffer host counter debug 13113
role host response field table 41646
commit config stream agent window stream window thread session channel field 35827
timeout port server error client queue module 83286
status commit interval warning token 37925
retry commit config handler table role agent client timeout trace session access table session 3776
field agent interval record pool service 66160
cache table buffer token agent 24936
counter status agent agent level socket port token user role channel retry 19413
token rollback debug service stream rollback config 11207
schema stream host queue query gauge 76557
patch user metric commit server schema 32059
patch batch value rollback schema thread client stream queue 163
request socket report handler interval metric counter request error user channel rollback cache gauge 8790
schema queue server batch socket token interval update timeout audit rollback handler stream record 36017
counter retry queue response client access cache 27088
index module role gauge user warning 39622
user cache access stream record stream index agent error timeout session 35205
update value trace record rollback rollback counter retry retry field table 12842
interval query queue counter schema buffer commit client server metric field debug 79843
thread module commit socket 27222
session retry index client status record 60364
update interval config patch table stream retry schema query trace timeout field 44890
trace trace schema role retry 55069
metric retry request counter window response schema request socket status 10228
response request level buffer counter index access 69509
batch queue error user batch 92737
config metric role record query gauge session 21940
window table query thread trace rollback session rollback buffer update access port update handler 40428
port schema queue handler 277
report pool role index window audit request 37607
agent user window request 5792
metric field metric retry role token handler stream 54427
schema cache agent value pool port socket config server value level counter channel 9967
rollback queue table port 69457
status cache cache field error queue channel index agent patch window warning commit handler 55360
access warning batch index socket query retry trace trace buffer rollback client window 69948
stream request record rollback level agent response thread timeout field audit 89195
client metric agent thread thread 57433
gauge schema report index role retry 61669
counter commit window record update trace 81487
query error update status thread status 45801
debug counter host response 46092
audit field index retry pool session config metric retry 80567
config status batch field socket client socket thread stream 11357
config config error counter user error schema 87657
query batch retry query batch gauge retry update status 36551
retry error session agent session level 23244
commit role index batch server 65602
error user gauge patch response trace 51532
warning config port warning service retry pool trace session interval schema session field timeout 72323
commit stream schema module table schema warning pool update window stream 73216
token user rollback config rollback cache port agent gauge 95910
module window buffer commit config batch pool window thread rollback host server service audit 98504
module interval request agent host handler counter access gauge server metric table 41863
user commit session level 70553
table interval handler session 