# file 7248 of QVXServer
 cache token user 9552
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
agent thread counter value buf