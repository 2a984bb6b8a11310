# file 21030 of QVXServer
query pool field client 68859
buffer cache schema report counter thread cache schema table socket debug buffer audit 16197
trace schema warning retry 76196
module host record window schema warning buffer error request 29930
request handler module rollback role error window query window patch 36399
user response service cache 12744
buffer role level token report module debug batch record socket 75664
metric audit server port audit level token index 61834
user update user handler 10792
audit session cache role level port batch interval host 75091
client error table error value audit service response schema 46212
retry table table server stream module 29450
server stream config client warning interval port cache module 92577
pool request error user handler query counter module config 86732
request server service metric port report thread update status token table port token level 16820
port socket port record trace service timeout commit role window server commit 27849
server response field trace role level schema response pool status commit 74311
stream cache schema field schema patch 39832
role role user debug gauge buffer counter update channel timeout 7424
buffer report debug user index table 48782
schema gauge server field agent timeout record config 17207
session patch thread query table stream token commit commit status timeout level 77493
pool rollback metric interval 75754
host pool buffer patch server module thread error schema service buffer value 71386
response session batch patch counter 29378
channel batch response access query status warning client level 41885
config socket audit role channel rollback 6568
response port stream rollback 98363
agent pool patch update window stream record window trace access 86015
record index value table role value 67221
counter server request record service commit cache report 33863
token cache access trace metric 38749
value thread stream queue client 77663
config role status timeout 75801
channel trace report gauge trace session queue buffer batch server table client role 11469
user counter client port status config status handler response patch table 59058
schema config role server record service value report value error level patch port 90174
host pool queue level patch access commit table commit role record 65630
batch queue retry queue commit stream batch record cache port session stream 89784
user user gauge commit access 16457
request audit patch channel request update metric buffer session timeout pool status 45407
update server batch config service role error 12886
index access thread warning counter session service warning counter service report window report debug 86874
level level batch warning query level report channel 44061
interval queue client debug config level patch session buffer thread 41515
host interval token session 99861
trace agent metric metric socket 87681
metric token session agent record trace cache agent retry metric patch report client 6652
pool rollback gauge config gauge handler audit level audit field 23294
config table token client commit interval record user access audit 41662
stream retry cache user cache interval module channel session value host retry field service 70315
audit schema queue value host module level request 28140
value module module cache token 9957
audit request agent token update interval counter 89688
gauge field warning window role handler role stream sch