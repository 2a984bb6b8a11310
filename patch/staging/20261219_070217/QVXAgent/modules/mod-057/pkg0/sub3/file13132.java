# file 13132 of QVXAgent
session 66273
stream schema schema stream server record socket warning pool report client window config level 55022
window agent status agent batch user patch queue cache counter index 75921
rollback gauge session field error client 3794
token buffer batch window schema config update buffer timeout channel thread index queue 54005
pool report warning buffer index query 67523
commit module module gauge module report value 43052
level agent value update warning warning query request audit host response 40350
table server channel trace 16732
pool audit batch thread 23320
server trace patch table audit host module interval patch server record module 12511
error patch agent index table table schema trace config patch window retry 71397
patch update window metric 3929
audit module role role field module host error pool service client 52848
timeout host request timeout service handler response schema channel 2956
session thread error patch config module rollback counter request queue report port 90991
error query debug commit thread response report patch status access 66844
index window host schema 3783
retry trace status gauge user thread role buffer stream level 58723
response retry field thread value config host audit host gauge request pool token 1994
user index stream query channel interval value rollback 88418
counter field pool index window config user debug patch 95924
response commit report host host trace 14796
response host retry level agent record config port access config session access socket pool 45593
update stream query window metric thread status rollback response config 67532
queue batch agent queue role module record request window patch request batch status agent 96903
agent schema role retry patch table field status session thread value 25904
report gauge request patch retry field 56336
index queue request client index metric pool user socket 18474
value patch token thread socket commit gauge error socket client value debug module 12223
schema session socket trace status agent level query response cache buffer thread metric 80406
interval field agent port 3183
pool request request commit pool audit index retry 34408
timeout stream rollback batch client warning module 10369
response client query buffer module 59149
warning interval query thread status agent report trace config 79022
query index counter commit host pool 30743
record error channel trace debug patch field 24347
window interval access report buffer channel 52280
warning access channel trace token user deb