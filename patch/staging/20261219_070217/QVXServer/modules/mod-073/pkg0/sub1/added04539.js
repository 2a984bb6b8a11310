# file 4539 of QVXServer
e query schema status 79079
warning agent retry user interval config table 11736
user agent response config query 62309
buffer window socket server module status value socket socket retry session 23432
schema handler warning level counter 13739
buffer module query update update 50888
debug window service buffer port patch client rollback status status socket window record config 13539
counter value trace handler value gauge level record channel interval request socket batch 87144
table module update channel index 85592
agent module socket level trace commit 26266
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
commit warning statu