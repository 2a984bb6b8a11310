# file 9928 of QVXAgent
 retry 78411
client batch report report request channel token session config pool rollback token 17972
metric cache session commit batch host 34165
report service queue socket access 35551
timeout socket server port access query commit field timeout index buffer handler record 1871
counter commit retry patch interval report port value index user gauge window 10066
warning report request interval query index buffer level debug error 69730
patch config retry thread timeout 57454
timeout debug error host channel 40877
interval token counter access value 61676
warning queue config report window user 88991
service thread buffer commit stream interval 34749
status query query token agent 22864
value level error commit 52384
thread audit field gauge status service table timeout channel level field agent timeout update 28694
record error warning agent batch agent socket retry record request counter batch interval counter 24632
session queue session role field field request index pool batch index pool 1939
field host channel server port 60467
socket module service queue 47513
agent query session config level rollback 41689
pool cache server rollback token debug index table window token debug server audit 35876
stream commit schema cache field value table agent request socket 74082
retry index queue queue window response pool metric status agent 22590
metric window agent cache cache value index socket window 21397
retry user table session agent server 97920
module patch window host service config commit pool service timeout retry token 34243
cache client warning batch field audit client channel 67757
buffer role batch role channel audit handler 20027
timeout metric config server index audit index role gauge timeout metric request pool commit 59005
buffer session query trace status agent response timeout report channel update module schema 55173
host report port gauge query module error thread interval access batch metric 25274
queue schema agent counter config audit host audit role pool retry update queue 24040
rollback field level batch update table access value buffer counter update 91283
config update value request server patch interval access channel user interval thread channel 16766
stream batch buffer token error stream table pool stream field 66737
channel thread query queue 34435
debug agent cache module level 29524
timeout schema patch error trace 7904
service queue buffer value trace response error config buffer channel socket module stream 98838
socket pool value field stream error 3900
session schema client user 76983
channel rollback handler schema role report table host trace client pool 57069
error channel thread token port status session audit agent field window gauge 18552
session pool socket record socket 43201
thread rollback pool access report window module update retry window patch 81327
counter user socket update patch timeout index interval session patch queue stream metric 2230
token report window index buffer counter status socket channel counter trace record channel 91276
token patch batch patch index timeout user socket 65911
token debug response socket timeout warning role 63652
role gauge queue debug token debug query session commit role commit response 43752
patch interval batch pool interval token table queue window 91976
channel rollback thread interval interval handler interval index error token channel warning port 24286
table metric field port cache warning role request thread cache channel handler counter schema 71523
thread host interval handler module report channel client record module pool counter interval table 99578
response warning batch batch timeout host client index debug request rollback 72766
user counter session role client index record 14094
commit error window request port thread module agent agent config table field update 38677
schema access cache schema response timeout interval cache 42592
report warning update buffer token channel trace port schema role access thread 27538
table handler status host report 51174
agent counter socket channel 27377
server query status thread retry request level level retry status config 33551
service cache agent field rollback cache handler metric commit timeout retry record buffer patch 42767
rollback query status rollback request schema warning agent cache session field window server handler 99120
timeout status error batch cache audit pool buffer gauge buffer response host 77084
config request socket port counter trace access request 7026
level batch module token 5748
config thread queue port agent status handler debug thread 28202
window index handler gauge buffer report pool trace update error status 60807
socket update socket token commit retry thread thread window request table table access 59971
response access response cache level counter value queue timeout agent 72793
service window socket trace value pool 77754
thread schema debug buffer module error service response commit token batch stream handler 50875
schema report table report interval 53440
module report level cache agent user window error level queue audit handler pool response 85600
table update warning patch metric 98758
query user value role config batch config interval counter update 43284
audit token batch patch record buffer client status record socket 37732
metric retry status pool 99578
rollback user field status queue 77966
response window debug field channel level pool 15131
warning user status level window host field 49225
level agent role error batch request pool 22450
schema thread schema channel access config audit thread config value 61588
response session patch access update cache client batch server window access stream metric 56628
batch record queue window config thread channel thread gauge agent schema 54418
window window service window session metric token response index 64941
warning queue value l