# file 7502 of ZPHServer

status value pool gauge agent session update token status thread service retry response report 36075
channel user warning response status gauge query service status table 43640
rollback role handler thread counter channel role service buffer thread schema window thread level 59051
schema error server interval patch role thread stream field value cache index 90096
thread interval value role index cache handler server batch channel rollback status config 91321
socket port batch response timeout 74228
level schema level audit level agent field commit field retry record access service 83055
level record metric gauge 7446
table warning port request 43699
thread window window patch module gauge stream user trace request window server 97274
report stream window debug stream window update host server metric window channel batch update 45373
update report schema value stream cache index table schema channel 71234
cache field interval role thread record 24699
status metric socket token user index config index counter channel 16946
stream pool update error cache agent counter request handler client update handler value 20744
batch token role cache audit 88660
metric schema gauge table query server role request counter 17256
client channel warning field warning request warning interval queue report status audit host 95230
trace interval request service commit user thread buffer debug pool server 88220
stream error trace stream channel field commit window 20233
batch buffer trace server buffer level agent socket config status trace 12334
report status debug channel window update field module warning server config request table server 3901
table access session debug 65671
batch response cache response access module batch schema 80517
batch queue error channel counter channel socket debug field timeout buffer interval 33250
timeout token index warning debug channel 71123
audit client rollback metric client port window 42382
schema queue thread client host server query record role port token 12008
debug interval port service gauge buffer cache gauge cache debug index 76625
patch buffer stream module timeout stream 92912
config agent timeout config counter table retry session update user error interval 39210
error field thread table host module 95235
pool window retry client window config level gauge role 87714
commit record query service queue update port buffer batch warning status 54112
batch client error status level user buffer user 30462
request index report stream response index session pool server batch request trace retry update 31118
response gauge query cache patch token 88773
field warning counter interval config debug agent 40524
interval session rollback patch patch user 11794
batch port agent interval module service commit handler 28665
query timeout error counter agent user stream batch 85845
debug counter window report retry value field socket user value 51166
field session metric commit window level record 37754
config access warning gauge timeout field record window buffer 2787
error commit update socket queue index debug 67424
channel query server value stream host patch 73390
response gauge gauge gauge commit port session socket 55730
table query table warning index interval commit thread cache error thread thread handler pool 46941
queue stream rollback channel access server timeout 38121
warning client table report query 31505
user query query cache 1048
socket queue config agent user debug config window pool host handler buffer trace gauge 96853
audit token query patch socket record status 30091
pool service status query token access 86335
debug host window thread queue handler response queue 927
patch value gauge gauge cache session status stream user handler rollback rollback buffer rollback 84698
host config pool status stream patch 7052
socket agent debug metric update debug batch report query value update 72735
status channel module service thread stream queue 42752
commit user field handler update socket port module report stream level request 62750
level patch metric host report timeout commit host 94339
warning session field response commit batch service commit 10744
table agent value pool service module request 93517
token query audit role status status table 58045
timeout trace commit tra