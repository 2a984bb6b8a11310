# file 21879 of QVXServer
e audit 63298
status thread status port port error field host agent commit pool schema 22285
gauge status trace role module client role update update 39
session rollback window session client audit metric report session 646
token config patch host agent status commit 6142
service pool batch schema cache interval 25376
access record trace agent audit server value agent handler pool schema 32737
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
pool window retry client w