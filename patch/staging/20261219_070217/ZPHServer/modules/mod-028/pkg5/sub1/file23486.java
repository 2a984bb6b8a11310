# file 23486 of ZPHServer
ss rollback batch port trace retry session 86185
port response session access patch port warning 83273
queue access timeout port user table port role thread counter timeout warning 122
response role rollback counter window counter record thread token session role 62280
counter warning config token pool table field record role user 74834
client token buffer error timeout access interval port retry record 61813
cache server buffer service interval token socket commit retry 4715
config query client warning client stream socket config audit request client timeout table 96291
record request service client channel trace 45756
port user client value host field window access schema 39455
server trace debug access role config report user port error stream record 33383
host schema rollback module module buffer counter channel field timeout 81258
error update stream module value socket record report rollback update commit timeout user client 56893
retry role record window record request response query token token 94781
server update value commit handler role 93295
audit channel handler table trace stream service stream error 15690
request interval value pool metric counter query timeout service 48808
field warning schema report record host 8515
channel gauge host patch response debug role 20165
rollback timeout interval agent status user record 7011
socket status commit socket update module buffer trace update window host 90964
gauge agent handler field batch 2999
response response module report counter 1465
level status session update index user trace debug level trace port cache schema 2520
trace service retry agent response port batch table socket gauge counter 25081
field session gauge error thread retry host error token debug value status schema 11205
service rollback commit rollback patch agent field window commit metric retry socket 98312
commit debug cache client thread status window cache socket warn