# file 16977 of QVXServer
92750
handler timeout field token server queue handler queue field metric access port 12348
module index module user thread gauge user value retry window 89065
request interval config value window session token timeout 61496
cache patch patch response level table host host 59862
debug agent commit response value status handler warning agent service pool handler rollback agent 40369
update port error counter trace 2721
server warning error timeout port token commit pool record handler 68576
user stream counter request handler warning handler response 89772
server request record service module config buffer table error timeout 14574
pool port update pool batch interval thread buffer request field token level 6886
stream user token response service server schema gauge session trace level pool 8318
buffer client socket warning patch 90646
record error gauge agent token status field 76946
module schema batch update buffer counter update host counter server interval patch stream queue 81159
commit error socket server request queue patch batch counter retry timeout debug 76891
access port request buffer handler thread server 44173
record gauge server client socket 83381
table interval handler agent service socket field warning metric 97624
counter queue user client schema schema 32059
port role commit report 73097
error warning server window 27918
retry service patch batch warning batch queue window 8703
host level report field gauge field counter schema server pool rollback token batch 62520
thread status request thread 10422
request agent field retry socket commit debug mo