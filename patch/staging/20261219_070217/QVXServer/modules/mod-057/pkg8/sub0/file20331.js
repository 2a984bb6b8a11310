# file 20331 of QVXServer
rollback value debug pool 80803
thread host level module 8114
rollback status commit trace stream patch query field 38189
rollback interval channel user retry session role role 24447
trace config pool host service pool channel stream request commit debug socket service query 58268
metric module session access window level queue window patch 252
table queue stream timeout trace pool port agent 81757
update cache debug pool 4489
schema status pool buffer socket host access debug gauge token 67103
report queue stream status error metric handler socket field batch 52736
metric client port stream host field port query response socket gauge gauge session status 63864
request host pool port record field counter table 60851
pool debug thread schema server