# file 19018 of QVXAgent
socket batch stream timeout config query config 83685
role record module rollback timeout 7328
gauge warning interval audit level module port debug agent 24041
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
index query trace value table buffer 