# file 17344 of QVXAgent
window response 38882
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
patch record host handler agent buffer value pool retry role request value trace schema 10619
config report index index agent status module gauge config debug queue rollback 93315
stream patch socket status rollback error trace value module 69187
report value status socket agent access thread rollback batch report 44988
commit metric response response queue 62391
field commit stream handler update report cache query 7039
field commit module status response port gauge status socket 92069
access status port index module 71465
schema field counter token queue timeout level 40215
value host repor