# file 21115 of QVXAgent
 thread 34095
response audit thread trace channel client batch value warning session 12179
channel port report host thread table user value retry update user metric 35022
role channel debug user client role response index 77670
handler index queue level server 95034
trace agent table report service channel query metric 32959
channel config response cache index 20966
status warning query counter 37322
table host rollback handler config agent error 73186
schema rollback pool debug warning field 37129
report retry thread timeout gauge handler field server socket 70937
status interval error gauge socket cache report port rollback module 61111
record user thread report interval socket commit patch 69230
level status client query timeout access status query debug 24109
server rollback channel client value cache field debug audit trace 96154
timeout buffer cache user counter 10335
batch status thread report 10675
port batch update report timeout error 15021
retry host report stream debug gauge server timeout user host schema 38486
audit update window field audit 34184
access retry port index stream audit request 6555
patch record access window response role commit port index field port 81339
commit response socket value metric pool module 33032
agent request module index role buffer queue window rollback channel 54357
port thread update metric 35223
commit session agent server session window rollback config client queue request 55664
interval agent role server update server audit service 13595
query pool value commit channel access role access record table 7262
schema access audit window audit role host 43689
interval port session channel channel agent client server port level 79103
interval interval index role server trace status stream metric 20338
pool query debug response handler response config commit queue port 9668