# file 7333 of QVXAgent
agent 24041
retry schema table pool response warning agent channel config port client 15658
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
port query table field debug query index window