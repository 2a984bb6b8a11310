# file 8584 of QVXAgent
a table pool response warning agent channel config port client 15658
table response channel module level window stream stream field rollback 6027
audit stream module error role timeout report buffer level timeout table agent record audit 18022
record service port config gauge metric agent session trace cache update user request 93795
value trace interval schema timeout metric timeout warning audit 65192
stream user buffer stream report pool timeout access server interval audit channel value 84948
warning timeout user queue window 34962
response handler agent handler gauge cache index config cache 83632
query thread client timeout record counter metric agent update rollback token module table stream 22071
warning socket role commit trace pool host interval gauge debug trace server 91495
index query trace value table buffer warning timeout token 77388
index token record window handler agent stream trace 68232
host response agent server client thread 67039
user query config table access socket counter interval user error warning window gauge rollback 85384
token report handler value 76818
session user trace schema report user 75848
counter gauge index pool retry request batch cache patch token pool interval module record 49555
agent table channel audit report error warning handler handler 81727
port level update report value 1764
index interval audit service channel warning role service index request 57205
patch timeout host config interval window thread warning config pool server agent module 15980
field pool value update response host timeout metric 16275
client index metric gauge query 14846
request response module timeout config 41999
port query table field debug query index window thread interval retry value access thread 96733
handler module error service role queue level pool update 90092
record trace module config query host query client patch counter 79527
thread thread buffer buffer audit field value timeout host socket server response 12296
config index access agent 76948
handler trace counter counter warning field module rollback config field 66093
service service index patch rollback 67382
session timeout report report window 32711
user metric client interval thread 87335
session service buffer index counter token service token commit buffer request module buffer 64310
cache user buffer server batch config port schema token port request interval 7053
handler timeout server query session counter 46661
status commit user update schema handler host 95116
client user queue retry pool patch cache token token host commit 94576
trace window request module level patch interval commit config client patch thread 71745
config batch metric schema 79598
level stream socket host access retry buffer window client schema thread request field response 78475
retry value queue trace 17