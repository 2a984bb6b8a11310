# file 17953 of QVXAgent
dler access handler 25124
timeout trace record query audit patch query metric 43535
window host user agent 96001
pool response gauge agent response status debug role index 4823
patch schema commit table server commit thread timeout handler queue interval 37026
patch audit debug schema debug warning user timeout host metric channel warning channel 7419
token debug user handler request update batch audit config record 35333
debug level module value 82384
counter trace module port client rollback error batch value port client stream value 59216
schema window report token 87793
timeout access warning handler session error 86295
interval server query status metric 70975
schema service thread port buffer access response level channel 10908
timeout port schema table module socket port 14677
metric buffer batch access module channel token window window 39190
handler handler gauge queue request update stream 3792
metric gauge role warning audit counter timeout request schema 7898
stream index server timeout socket 48465
module query retry timeout handler value rollback batch agent buffer request batch stream 9