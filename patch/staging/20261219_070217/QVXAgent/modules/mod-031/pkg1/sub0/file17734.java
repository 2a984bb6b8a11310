# file 17734 of QVXAgent
hannel config 79902
status queue value agent debug access 37674
update config service index module timeout debug error response stream handler 11001
batch client error server table pool metric table server 13278
response query trace request 53912
debug host retry schema debug schema field request timeout 9915
queue cache socket config retry session status batch gauge session counter 64762
timeout service channel queue 37522
report user interval rollback session schema stream pool table 93795
service agent access session report window port server module field error 19593
stream warning interval request 29984
thread interval report report response agent commit value warning module 33652
buffer debug handler status trace cache status host index 88165
port stream role timeout server 34579
trace channel timeout request pool patch socket debug 99435
handler index stream buffer stream value batch token socket debug access response handler handler 6251
index port channel update thread debug debug retry server counter 30421
warning trace channel rollback value response service status timeout retry status queue report 63519
token server patch channel client socket counter agent 76958
error user rollback channel index field 13767
thread batch batch port level schema 78845
gauge host schema timeout 7403
window metric commit session host cache status user queue socket gauge 83949
access retry host debug debug schema schema agent 21717
server socket host level service 84512
schema error config index buffer cache 27433
request timeout token handler gauge buffer error warning 53525
server buffer pool metric access access metric buffer client 72934
metric agent window channel agent cache schema agent trace timeout gauge update 70738
update thread commit commit module module channel stream gauge batch metric field 24235
debug handler config user module service thread module record 63118
level level socket response socket value value role 45481
queue status service timeout channel retry 35237
window table table table batch index warning interval thread patch field config 5122
agent handler request level queue module counter 59630
host counter cache warning report counter session client response socket index 74610
batch buffer handler module batch port user socket debug pool window debug 59904
session status timeout service token metric table role queue request debug service value 59188
audit interval pool patch user interval config schema debug index index pool 29738
handler server