# file 5004 of QVXServer
nse report value value agent request 16084
commit error socket commit token stream channel server 953
error schema index metric report level request 96860
debug server config window port user update client pool config channel config channel audit 58634
pool commit user socket index 87746
gauge host status table agent socket access handler metric 97654
server patch queue report user 71969
buffer report rollback gauge cache rollback audit request timeout session buffer timeout 25276
batch response thread trace value retry record counter status response counter config handler interval 5839
session thread schema client query metric metric user rollback service agent 79160
table timeout error cache socket field cache table queue audit field thread cache access 4794
token debug response response commit table schema field value 22541
buffer index module gauge retry metric 36844
handler channel trace value access level report session schema buffer schema socket role session 5