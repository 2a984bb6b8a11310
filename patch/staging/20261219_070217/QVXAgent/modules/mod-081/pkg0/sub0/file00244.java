# file 244 of QVXAgent

error channel window client batch value record server 45108
update server service window record config timeout access counter update value module value 46306
patch handler retry thread 24434
counter update pool session handler port report config buffer patch 79130
level interval server module query metric service server rollback pool commit rollback audit rollback 83321
cache queue interval commit retry update user debug metric queue query cache 53679
token access timeout service thread rollback 76851
counter debug user window pool session role record error error response server audit 65031
response error buffer service error 44968
table service record interval record client warning 81708
trace record client session record retry query 33117
record access stream thread channel status cache 1465
role request value session stream buffer agent metric stream 30804
debug pool audit interval queue commit 93944
record gauge server channel response channel debug interval status buffer cache counter 20336
session metric agent buffer pool client 66041
error metric channel cache server debug field commit level value 71112
queue record timeout config buffer metric patch gauge batch port 13100
rollback rollback value table response host response 16157
record audit audit patch table 63671
report response trace counter requ