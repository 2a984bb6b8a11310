# file 4951 of QVXAgent
ug index agent 74700
role session field handler record index counter module table interval 75297
field index host port buffer 43494
table rollback queue role debug handler warning config socket channel batch service 35240
update client token index channel session role thread 78456
metric timeout batch batch 27177
service schema request socket error field error client audit token request 78284
record request metric user host response report level client status metric 46427
table field report retry 98474
window warning server commit field patch audit trace counter query 89419
interval status interval request error metric user metric schema metric socket status channel 14743
table update request config schema channel patch status role token warning 38244
error commit status token user status channel server port request token error 44907
request batch token window socket commit gauge window host pool service error 97497
user config interval debug 1