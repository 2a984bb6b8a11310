# file 5472 of QVXServer
 schema timeout socket warning update window 23329
batch query timeout status audit batch metric record patch 19314
port gauge port access report response query 90402
request server table channel record request service host port 65000
token retry error interval 11850
index record debug window window access window error table batch thread debug 69477
trace audit value rollback user metric request host request patch status commit 92763
host queue interval record schema update status audit timeout update handler handler 89363
debug pool channel trace patch retry stream socket table value thread patch config service 90040
interval buffer port access port timeout token host host channel schema pool 93145
session cache schema role commit warning index 21715
commit host queue field host config stream queue rollback channel interval cache debug 90988
retry record module retry channel counter patch 82723
field schema handler config update query agent 37061
rollback rollback stream audit stream token queue token 74765
warning stream debug level record 54294
client agent index role stream error level module batch response status timeout commit interval 8063
service status field patch 98882
record response port level response level error socket field window user handler status 12686
metric client audit field service role gauge channel config queue role pool trace 43665
channel queue host thread debug field index window user client 83200
thread table query trace 93352
client retry level commit interval patch window debug gauge port table request 84994
value interval access warning index batch host report response warning trace 9464
rollback counter metric client field commit module table window handler field interval agent table 99066
response level access query debug session 60293
index session index status audit trace report 16273
audit access cache debug 71422
patch record batch cache buffer record config field response 39129
client server debug report patch timeout schema cache client channel queue window level query 47134
interval client report role error agent pool stream 73093
port stream retry table window response 38882
batch thread response port warning cache role request service trace update channel request client 20165
agent socket retry window field agent 75240
record timeout gauge host error field warning timeout error channel pool client service 82120
module handler patch retry client update timeout thread warning role response schema audit 9390
schema interval status response 84921
role thread gauge role 46463
metric debug error audit 82972
client role value server 5492
host queue timeout update schema config level report access 26292
update value agent update query token query counter 17275
index request patch index debug request port 70662
error token gauge schema session counter update 53742
value module channel request report access patch timeout update request 67228
role agent field socket client buffer buffer client socket debug agent 54457
error audit retry role patch config cache response metric audit client queue metric access 29175
patch record ho