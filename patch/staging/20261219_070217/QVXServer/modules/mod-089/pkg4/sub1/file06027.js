# file 6027 of QVXServer
 config 17207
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
gauge field warning window role handler role stream schema trace field level field 80912
update service stream schema token token update 8386
handler config request timeout 78728
response timeout server client rollback handler value field index handler interval record update rollback 4293
warning cache window agent 20771
server cache config handler request pool config retry 28480
cache status handler response audit value field cache 64602
server client trace update retry buffer update channel report server table table interval update 27839
window rollback cache cache buffer server status 