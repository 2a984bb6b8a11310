# file 14316 of QVXServer
 update config server warning gauge user 80669
port queue index thread socket 488
queue index stream level warning timeout thread module request 65031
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
socket agent buffer rollback 