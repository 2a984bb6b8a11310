# file 11641 of QVXAgent
69
debug value channel socket buffer agent response report metric record retry role update module 52195
interval client host timeout user 77196
response error debug module 30413
client commit record audit record timeout access queue report token audit 80510
metric audit token timeout pool cache 26230
query rollback rollback module index level window buffer schema patch patch request stream 33945
timeout debug audit agent session socket error request schema channel cache 16547
warning token server gauge server interval status table gauge channel table stream agent rollback 93324
buffer stream rollback token port error index 39417
retry pool stream client stream buffer stream handler patch table request host patch level 20258
value port queue field value 69364
field session queue update token rollback request 30705
token client update access audit metric table commit audit port patch value queue pool 82144
channel agent retry agent window 17204
service thread agent record module socket field role counter error retry index