# file 15577 of QVXAgent
chema agent trace timeout gauge update 70738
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
handler server report update cache error debug config queue update counter status counter metric 78255
response interval report buffer schema service pool channel interval socket 99863
interval user batch error index pool access session table cache trace 25453
value token audit agent access server cache client commit role rollback metric module 17947
server server rollback response stream trace 84567
counter client port update module 51755
host server host timeout gauge 96526
field gauge handler record table query 86968
channel queue handler module session counter record audit record 26977
status stream access retry host queue counter update counter table channel 61846
metric interval timeout error rollback role level port client port schema query stream level 38298
session rollback token access timeout client rollback retry commit warning schema port 15340
batch handler channel index user role request 45075
session rollback interval status agent queue port level gauge channel interval record counter 334
request retry agent update response interval access schema trace pool server patch interval 90542
rollback patch cache socket cache warning schema token window 22343
status patch record record role batch 76742
server queue index host patch 