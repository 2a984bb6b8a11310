# file 2989 of QVXAgent
er channel client 39157
metric interval server user module client interval field thread report field warning 95468
stream role query module 36709
client patch metric client session port index error warning timeout cache token user 9552
query config config debug status 38432
stream rollback batch socket 78914
warning audit cache response 77018
host field error module error 13935
agent query update warning channel 29955
pool role query interval retry 88373
agent buffer table session pool rollback module debug record commit rollback channel level field 47571
interval stream stream service pool server batch trace retry pool cache retry timeout agent 74637
trace index status update service timeout rollback gauge server 32954
client role field debug index trace host value query config 25547
pool channel status trace debug port gauge value index role server gauge rollback 26121
index config service update patch user audit buffer 24093
debug commit host thread buffer channel schema value buffer interval channel response 30280
report module module field field role warning metric metric retry field service pool 24415
session status error request commit request debug batch host token report status trace stream 64433
cache channel service agent report trace audit pool query table 74039
warning client window metric thread role warning access config update 60647
schema user module agent rollback counter token access timeout service debug field audit 40080
counter buffer batch level counter 9522
channel cache patch user audit config port patch config status error channel pool 79056
schema port service client audit commit batch timeout 80517
rollback status role gauge warning metric index report user debug server 8916
agent thread counter value buffer field stream commit 4934
timeout report report queue debug 91451
warning rollback request record token 89404
user service queue user handler pool interval access 42083
query access commit cache server 99001
host config cache record index 79879
commit port retry retry session port schema server session request 19323
thread trace batch trace debug request stream queue handler module token update host 29385
service metric token user handler status 42870
thread client retry query port query value service 52616
thread module query pool retry gauge field server socket error 40924
session agent error report patch update handler user role token 53162
token level agent index error thread channel batch debug interval 16327
batch rollback metric record rollback schema trace schema batch buffer debug host request level 59611
report level trace window table report query window 80311
value servi