# file 9989 of ZPHServer
est level pool error gauge token stream access request buffer 90707
retry timeout schema audit agent config access commit index schema stream 8102
handler agent request retry thread port 54504
error rollback timeout request port trace response window 33294
table response handler config agent pool service timeout window client 42948
pool socket handler patch handler cache record request update schema 68352
error handler buffer session 75941
stream field trace debug server field stream pool channel client 40283
token schema queue update rollback client 41019
thread audit request update gauge rollback config record level 23715
rollback batch channel response level table update 37356
error field patch audit query service session interval request queue session status field 7492
port module request host response 53229
update host window window server commit retry session socket agent schema pool queue 1760
commit config report batch retry metric field 5363
service agent socket debug debug client 4842
status interval error report commit pool stream 27017
rollback update user warning handler module socket update session port status batch query query 71691
value module metric audit server interval session session window value error 58214
query value commit pool queue audit table value table record 81265
user debug schema level 97261
agent request session sessio