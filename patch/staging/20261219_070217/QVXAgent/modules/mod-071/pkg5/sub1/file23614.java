# file 23614 of QVXAgent
race commit 26266
port request buffer token trace commit value counter session warning handler interval timeout access 34934
channel queue socket table window 34347
record agent gauge config index access buffer field response retry interval 30753
update batch request warning module gauge warning retry 31490
token level agent index queue rollback index interval report interval server 79541
query request value counter host metric buffer stream response field stream 11909
cache field table window interval server handler update service report 10849
timeout record socket rollback thread queue channel status cache 67946
window agent server level service trace stream audit metric config server trace config 22427
index host retry port batch config trace user 956
record warning field gauge commit cache window agent 90805
session user timeout request status user audit audit socket retry rollback trace 5809
gauge pool request rollback record status 90590
patch counter batch patch index trace update request commit retry 73977
gauge channel service patch module trace handler record 60509
host pool record request record module 86353
query batch schema metric 37815
session audit module table trace window query pool status window role value config 96829
rollback field access table client warning value 13
field handler queue audit query gauge report error handler patch request retry 81322
request level debug report field channel update report schema metric queue report role retry 38443
client audit host session 65101
host stream update report token audit level user thread role query thread 57758
commit gauge service update pool handler stream error role error 9077
timeout index interval report counter 66683
commit status warning gauge gauge 82609
query audit field request token stream metric queue stream retry commit 27513
config schema socket interval 14424
retry status queue token interval agent service 90935
agent server stream host 65315
server window handler report timeout request cache socket counter agent counter level metric 23962
retry counter agent error trace index agent value 88198
commit warning status stream metric report module token service handler value 66025
module field schema port cache batch session 84737
module queue pool queue role record 68405
service schema level debug trace 60901
config record session port user index 89001
audit cache audit level user cache status patch 60334
handler thread level trace response table client report metric commit agent res