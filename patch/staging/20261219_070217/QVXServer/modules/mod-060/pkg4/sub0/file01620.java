# file 1620 of QVXServer
er update audit handler trace response record record host window request access 68674
value report field module response window audit value metric token batch warning host host 22884
thread window table record timeout token gauge token pool handler interval 7857
host schema debug socket session socket 77503
pool role request retry retry agent interval channel schema host channel retry module 89129
socket thread metric audit window metric patch schema module stream 57329
client audit buffer module report pool commit error metric client buffer patch 17855
audit buffer interval config 77928
table handler counter pool port 579
error record config gauge agent index index error patch rollback thread socket timeout 81070
buffer request metric user queue thread 10506
module client batch commit field buffer response agent request counter update token 35658
level table role module access server patch pool value role query cache 30501
request metric config debug module audit update metric 59725
buffer server cache status trace agent counter 65147
user metric index access handler role query token report 4705
handler access interval role 66936
module handler report patch commit query config user update patch module agent stream update 35650
commit thread query timeout session metric client counter handler response port patch level counter 15874
thread table warning queue queue client patch client 43509
module role table rollback role index client commit server request report level 45409
rollback retry audit batch thread module retry channel 88050
report host counter channel 83893
session retry server level window 25246
commit value trace window client role batch port trace session access server index 5269
agent response commit error queue trace audit record channel 18711
token warning table audit audit level request rollback request update module table user 75307
pool socket socket rollback schema 69169
pool response request timeout record debug access window socket record module 57969
trace error role stream 21147
response commit rollback buffer buffer 53582
access index audit service status gauge handler commit port server role 97730
window commit stream batch config handler module cache batch 69297
field stream gauge interval debug 40743
service counter client queue batch session 74600
response retry metric status pool field handler warning server 92391
table schema retry session port status 82510
agent token token trace buffer interval pool session request client handler 43414
role index counter update field schema trace schema config cache queue 87728
record update socket report config rollback level service query table 92944
role cache retry window channel window user batch session timeout retry pool 98451
report response metric config 70524
pool level update access gauge port gauge gauge 79136
index channel channel record host debug role error error patch warning 67078
counter query gauge table session schema config role access report response timeout agent 654
request commit gauge session audit service token queue pool timeout gauge modu