# file 13588 of QVXAgent
annel rollback thread interval interval handler interval index error token channel warning port 24286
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
warning queue value level port thread warning 41301
session update patch client buffer buffer table audit index rollback update 26878
session agent module config schema batch 6215
token config token metric service record value error counter 61116
queue debug report batch schema counter thread stream thread 25723
session port index response r