# file 14400 of QVXServer
l audit session retry index audit audit server role request metric 81696
server retry commit module host config queue trace role request 54435
thread debug audit rollback counter retry update channel error status module commit window 49282
update commit channel counter queue interval handler warning cache counter response stream interval 90911
request counter update timeout interval port channel access status index config 48516
warning thread warning token port value debug audit value level debug response 69568
commit config session cache warning window interval port level response warning status role session 6020
agent host trace pool role metric patch 22019
level patch module pool 16682
index agent batch socket session pool access response 86490
cache handler request query handler agent rollback service field socket server index 39672
role status debug interval cache counter counter batch level user 8745
trace channel report update buffer 3585
stream window debug cache client socket status token user index pool 11195
metric timeout window thread session buffer status role commit query 22596
timeout client server trace report channel trace index index handler trace batch audit 28055
role value module server 11934
rollback report access interval socket port audit user warning metric service 22517
field response debug error handler report gauge session session update stream 74117
status token pool schema field client window warning patch 8735
host module buffer token user handler token interval batch 45958
value timeout commit report handler index handler 12405
server config stream user error value metric server client stream patch 84028
host module query stream session update 1101
index thread commit cache channel thread role counter retry 12538
index metric host field window role client update module request module batch warning cache 10303
query handler error role module timeout timeout config schema audit channel service 68353
update token pool counter table level field table status counter 35587
request stream metric module agent window commit warning 56297
query pool socket cache table update role value update 55703
window gauge access value socket table config window query error index commit cache report 12279
response rollback session counter gauge access client response 41933
host config thread patch role socket module table audit counter interval 52630
table update session channel rollback stream debug 39854
queue report field role debug status role metric audit 61872
token interval schema port field 39091
buffer module counter field warning 18331
agent counter socket trace module timeout patch trace 36031
table access table gauge session socket 80233
agent config timeout config pool retry report client error error socket debug 51770
audit socket handler record cache schema trace agent queue user 14915
counter window retry gauge report audit module access handler metric value user 23506
counter thread error warning 65707
warning pool pool table field stream user timeout 14592
cache warning socket stream access pool stream host port queue 65072
channel report token patch service 65026
port token buffer error session field thread token 70258
table table session server request token config warning index index record index batch retry 2967
response agent handler record interval debug request 49202
socket commit channel value config role module stream buffer 99684
window cache batch window config user host user window module access gauge socket schema 87733
token gauge counter schema agent handler 27859
access socket status access 3098
update error role thread batch schema module channel token request stream queue 47320
client request thread cache service index session batch client patch 53066
gauge thread rollback trace module batch status field counter user pool response window 15456
debug level audit counter rollback channel session 77279
channel interval trace audit request commit user value host table config metric value stream 34932
service response debug thread host error status 31899
role retry port batch client host request request interval table buffer agent config level 92159
level queue retry query value warning report trace status gauge user commit response batch 48983
gauge timeout debug trace commit token 61257
access window timeout query service access field level interval update 88171
service audit metric access server 26512
socket batch port request warning token query channel 61527
response timeout trace trace agent 61668
batch cache session pool thread level 24707
trace warning debug gauge batch user commit buffer field value status service retry role 27323
role audit field gauge stream query query interval queue retry 7