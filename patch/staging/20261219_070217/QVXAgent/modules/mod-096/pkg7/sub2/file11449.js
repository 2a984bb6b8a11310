# file 11449 of QVXAgent
cket 12247
query status retry role query commit config table 46863
pool config role trace pool audit update host 26029
schema index query schema counter gauge pool 86733
audit agent handler buffer 32795
token response debug retry 62172
warning update buffer thread report error port 36591
debug timeout host field value trace gauge role warning cache retry buffer patch 38248
table warning response service host role stream field window metric level error role 60179
table interval counter server response index socket warning 50834
audit query access report metric buffer table 76392
trace client gauge gauge handler server 46362
table request port queue audit report 17306
token handler metric status window queue timeout 8601
record query rollback host update batch warning 37446
channel level debug socket client rollback warning patch timeout cache host 36402
error port buffer commit table server server 15841
commit user response commit session update field client interval 36852
value client batch metric 30647
commit config counter access patch module client trace table socket 32821
handler counter stream access 81804
metric user field request counter pool window thread field field level channel 47146
client pool interval channel socket thread interval warning client channel level user commit role 66273
service patch record cache report channel timeout value module 79381
server service session config value 46403
record field timeout session metric agent timeout pool level counter agent port 16309
server report session thread 78822
socket token commit token metric server record handler status timeout request 49104
patch table warning error gauge buffer index record session table pool gauge batch access 45260
response query agent 