# file 17242 of QVXAgent
e service gauge patch rollback handler config rollback 33733
audit queue token cache buffer buffer rollback query 20969
client thread pool report socket socket warning window 96778
trace metric interval thread role 34915
value agent counter host stream cache socket level socket report error report role value 98450
interval handler queue client stream index 13355
counter token agent cache socket warning 14729
metric timeout query retry access user config gauge commit 38322
config token port module module response metric trace port service user report config thread 85508
thread buffer field warning client trace server table status 36045
cache gauge window stream token gauge 33882
stream thread gauge socket window 54102
buffer table request counter response patch warning error 5387
update port interval config service cache retry error retry session user socket level error 78802
server interval warning access debug commit port 84312
retry schema schema patch response patch role thread update index 86530
client request agent server thread socket metric warning timeout socket response config record 24436
agent port audit record module queue module patch buffer warning buffer field socket 62556
schema user status index report 41992
batch port batch index buffer debug query window response debug buffer 28135
audit trace error queue field query config agent port level 35378
metric cache report commit trace value schema token port table 92431
request response report audit config metric cache module handler role socket debug debug 33678
gauge server token cache table stream gauge batch value warning rollback cache query buffer 25881
port request gauge user user audit client index window patch timeout port audit 84702
level report warning debug socket index record trace debug session 21644
patch commit thread patch role cache gauge agent gauge timeout patch channel server gauge 33995
commit client query buffer 75299
thread handler metric server session cache 277
status status debug audit response stream buffer metric stream port server debug batch 56899
token queue status metric client request port debug debug socket report error 10350
client window commit warning warning agent queue 57004
metric record schema user module field stream module retry 3131
token service channel token cache batch agent gauge retry handler metric value channel 2866
value host commit batch value response channel token rollback host 29894
counter module counter error record client value module h