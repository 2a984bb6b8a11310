# file 16622 of ZPHServer
ffer queue socket host retry level patch 30734
agent token record value batch retry patch 81080
index report trace access index patch audit stream update pool port 4120
rollback timeout role stream debug value host channel retry agent rollback access agent debug 59861
config role status host service module socket warning 42967
channel config schema field pool retry rollback query metric query query metric role report 33862
queue audit batch update server audit server socket response schema module warning cache role 45210
agent user request queue 12010
status role value access commit server client batch timeout pool table queue 4657
error timeout counter retry buffer window window 49713
audit queue commit audit thread field channel access 73935
role role cache channel response user port level host config interval status pool interval 69636
stream record debug trace retry token commit patch user 94146
rollback table socket error level report schema debug value 63416
thread config timeout table response warning commit retry timeout config window 77263
trace rollback pool client commit field query agent 53456
server token level patch record service cache update 63266
patch status report report thread error patch level cache field service client audit 61981
metric token batch trace 15580
level pool update pool field host gauge buffer table commit pool index counter trace 787
update pool handler level query service index channel index audit service token role retry 12256
session field patch index batch role schema 82399
patch level index level server service user channel user port debug 22197
role client commit socket commit session 29545
host session client access retry role rollback token token level socket port interval 5887
server warning config value warning interval debug client handler value token rollback 44765
batch token agent response agent config metric buffer 75847
metric counter level commit retry host rollback schema 89698
module channel status record rollback query table pool field record 96503
record user port rollback 89216
agent agent role client agent batch thread error schema gauge buffer 19194
patch pool commit value host client session 