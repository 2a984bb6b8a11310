# file 21165 of QVXServer
r record 11374
access request field field access field port 30619
update client batch pool thread handler handler socket warning channel 63951
port role handler query socket role handler client error table 86797
value socket record gauge config update handler channel debug 59912
session pool index stream queue 15856
request table client server token update thread port buffer trace cache socket buffer buffer 30343
index patch table gauge debug 83794
response port agent port rollback config 78855
channel response access buffer 54935
thread report table value counter value stream channel 13439
update socket status queue report config status 47814
update user channel session metric client access value queue module access warning socket session 57146
field interval cache agent index module timeout socket schema agent warning 57820
debug channel retry counter host channel host buffer pool metric status 57153
client service level query mo