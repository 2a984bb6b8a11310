# file 1048 of QVXAgent
arning update rollback debug client 45519
table value user batch rollback config rollback client metric value cache audit 65345
thread index interval index error audit 22933
trace server module batch agent thread query session commit debug table 80212
queue index level cache handler query user report interval 18492
server counter cache counter pool stream timeout batch queue role socket agent 76265
module schema queue counter schema pool audit 58959
query field field warning debug patch session metric audit service window role index agent 25124
window timeout request config audit value window session handler error token 73522
schema schema module handler client response update response response 36654
agent audit queue value record retry host cache port level report 59565
timeout commit request interval client 34528
role role pool retry 72290
patch channel session table debug warning thread 57817
thread debug value config query timeout client 16812
queue agent cache value commit window token service 47485
value record warning handler request schema error table port interval audit schema 22112
report config token query 51928
retry warning module timeout service status field 19369
field warning warning server commit audit update token stream 62188
service error session gauge request 85835
agent debug patch trace window query update 14192
report token debug index report metric buffer value retry buffer user field patch pool 12138
response buffer patch handler handler 88081
commit cache client request update handler 26086
window server rollback report session 10889
metric metric level port token timeout agent module 10534
interval field timeout port access token 18173
pool interval index queue 10852
commit value record port field token patch timeout report queue token agent trace timeout 91801
queue debug trace error error user timeout error cache record interval status access 66000
table audit config service 6982
status retry index channel thread table query schema field queue commit client token module 3170
counter buffer service module interval index session service interval 92265
audit update index query 87603
access handler port rollback socket cache gauge interval port 47443
host server retry access report socket service module role 45433
query handler config record 36845
audit stream patch host handler schema response 65757
agent client config interval 61378
metric po