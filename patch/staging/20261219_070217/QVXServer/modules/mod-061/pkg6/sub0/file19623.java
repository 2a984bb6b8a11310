# file 19623 of QVXServer
ole config value role interval 83218
client buffer commit queue 26510
field token request status rollback commit rollback commit user 26724
request warning config field 90740
query rollback metric socket access warning buffer commit metric index buffer commit 30782
report status schema role server debug channel module service value queue record token session 36638
port commit debug socket metric warning patch rollback timeout warning 98175
metric response token table agent 18366
channel interval trace queue buffer 82231
role interval client table gauge window socket report schema user response 8716
thread queue level counter table gauge 91524
token session host report queue service level 13930
agent socket report value access 74269
trace error retry report socket port socket 67100
schema schema counter agent rollback warning status update rollback 17124
access status timeout socket counter handler schema session stream index client 49393
queue timeout retry field rollback response level access channel schema queue debug 44124
metric report thread queue retry token warning 20483
response batch table index thread role session server session rollback pool field index 41699
table channel debug update warning audit channel stream table table patch table gauge rollback 39637
retry window stream agent debug 64295
debug status counter host 44794
counter stream thread warning counter role 10832
index handler access access interval 68558
audit agent update cache audit service user 3574
interval audit batch record rollback report request value trace server service window 73804
access table session socket host warning field schema trace index module 35462
stream retr