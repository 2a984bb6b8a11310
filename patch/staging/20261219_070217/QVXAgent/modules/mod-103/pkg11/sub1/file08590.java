# file 8590 of QVXAgent
nt socket status token user index pool 11195
metric timeout window thread session buffer status role commit query 22596
timeout client server trace report channel trace index index handler trace batch audit 28055
role value module server 11934
rollback report access interval socket port audit user warning metric service 22517
field response debug error handler report gauge session session update stream 74117
status token pool schema field client window warning patch 8735
host module buffer token user handler token interval batch 45958
value timeout commit report handler index handler 12405
server config stream user error value metric server client stream patch 84028
host module query stream session update 1101
index thread commit cache channel thread role counter retry 12538
index metric host field window role client update module request module batch warning cache 10303
query handler error role module ti