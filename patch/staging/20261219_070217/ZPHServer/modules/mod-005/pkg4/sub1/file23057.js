# file 23057 of ZPHServer
est 65031
request schema pool counter status buffer counter access error rollback record report report 30828
module record cache status role pool handler 42537
trace audit agent index service module value channel timeout response config trace 54115
socket user record metric thread response cache batch batch 28555
error field warning value module timeout level port 25188
metric error token error response value socket level user queue status counter patch stream 27905
thread trace level handler gauge field agent 54620
warning port level role warning value window rollback cache 37283
response role rollback error socket buffer retry batch buffer query channel stream window queue 63159
schema counter gauge window field patch pool host 30571
server user server trace service server 673
level timeout rollback access timeout error port rollback buffer timeout patch debug error server 73776
index server queue report record buffer service batch schema token pool 86746
value server service status debug 9226
thread counter query report level warning field service server config 40405
retry table commit role token stream batch config buffer retry channel value warning access 3258
agent query response host queue port patch 41416
index query debug warning update trace table buffer trace response token socket 4073
socket agent buffer rollback schema thread 42392
rollback host metric config cache server user client stream audit 13430
audit warning value agent report 43643
token port queue rollback patch thread retry buffer field query session request query port 85482
gauge level channel timeout token schema debug 92017
retry role thread retry interval query window update gauge 99426
port table timeout patch query status client 44635
field port query role record buffer debug pool rollback 29410
pool role request role index debug channel user field schema window handler pool 68188
queue module request service queue 75635
metric table timeout trace client timeout module error queue value schema queue stream access 80311
counter token gauge rollback schema interval 28848
report trace interval trace commit port trace user client error trace server buffer 90701
level thread cache commit index interval user trace debug schema trace socket 38422
rollback server response warning cache token update batch channel channel service window 89463
stream user retry commit handler patch counter host role stream report socket index table 88254
token stream session report agent session access config pool commit schema trace 56509
handler buffer metric gauge gauge channel port role client 56771
gauge user field field error rollback commit metric level timeout 75127
config gauge record client config port retry host 68381
pool counter queue commit 61591
channel access commit warning role patch cache config index 63845
value pool schema cache batch response thread record session commit access response host update 62183
update port pool status ses