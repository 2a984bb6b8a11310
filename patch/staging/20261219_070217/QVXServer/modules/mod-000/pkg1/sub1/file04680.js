# file 4680 of QVXServer
udit window commit config value report 71448
buffer queue response schema window query commit role metric table request user pool gauge 96233
warning level config response debug interval counter queue window batch server client 94988
interval module host level 31361
batch session schema thread report handler channel schema stream role buffer 50752
agent queue thread buffer port rollback config status stream patch 56874
thread access window value port audit config session thread batch 93855
request status server status handler 97379
error index status queue request schema metric cache field 89222
audit channel report stream role error debug query cache token commit 90847
field user user client window user patch gauge request server port record level session 59029
trace patch agent commit warning gauge cache server buffer 13943
config timeout config schema config timeout cache cache update debug counter 46079
session service commit trace rollback port 24296
session record channel queue 18769
report report stream query socket client token host cache interval port field 77783
record role token config server 21242
rollback level error warning counter batch 67967
update status interval session thread channel warning 35431
service request warning report batch response trace session update query query 73767
module access timeout warning 45233
client queue report pool buffer interval 1642
client service role buffer pool module port trace value request 21293
handler patch timeout patch buffer access timeout role status port session query request 72822
trace handler warning report 78170
thread interval channel request interval update 17680
patch trace config agent user report access port trace user report 43642
rollback client batch queue patch session access timeout gauge interval counter value cache 16080
counter warning role schema commit agent handler update 25209
channel audit window patch field error rollback port service timeout 53701
record error report port level service patch agent gauge config server 1938
server host level gauge channel counter window service socket config thread query batch 96586
update response metric query port host gauge buffer queue client 97423
interval cache stream agent update warning report metric report service module query batch 28948
status query debug index interval module warning 8899
rollback level response thread status pool client agent 50848
counter cache role value batch level host window access 21244
retry service value record rollback batch thread host server index response config query audit 45418
trace table cache query trace session rollback warning service 80574
status status socket rollback value debug metric report level user server table 2381
config field status port debug table response user debug index 50296
socket warning handler metric batch agent counter cache pool 17591
report cache debug index 48655
field metric module buffer server handler window access port thread cache 56762
warning batch response interval agent interval stream batch audit 56546
module stream role port index counter user level 24661
access status config server metric user table retry record pool 11764
channel patch debug counter record warning audit interval 89562
response config request window queue patch host config role service query cache module 35678
index user request value patch role commit 10008
index value table handler report port handler status 53840
window role query retry status error debug commit host 45161
field patch port index gauge 12431
level host client agent index token token cache client channel server commit 27909
config config interval metric schema host config socket interval report service record query query 74809
module session token record token 1564
service cache agent channel access metric user batch update index handler host 88239
record batch timeout request query server 89456
warning session channel field token 35501
socket server host user module window batch update access field client schema query stream 22417
client server agent socket record counter role rollback socket port config batch interval user 6973
counter buffer response handler 93392
table value thread socket 44324
audit role commit warning retry metric channel 44214
value warning counter token 9088
gauge token update service queue update trace access 42768
access cache counter request patch cache error 35072
config error error user retry error gauge value 80637
trace config interval window schema batch status error port 60924
cache audit batch warning 54157
module gauge agent table stream report index server record response module client interval 80926
interval status warning window server token buffer cache schema request patch status agent access 3842
client host counter status counter config cache counter 47503
agent server socket port token socket warning field access batch 97930
service module trace role update debug 75092
query request error index status server response window request level 16293
token counter channel host module thread 75279
counter service role table stream server request handler update query client report agent retry 78491
commit debug error value channel status debug user audit handler patch record queue 58397
report access stream host batch host server 73500
counter value level thread agent agent session field queue index 93680
config warning value config token socket metric warning stream 81452
error token status channel server 20413
client update socket config host window field response status audit 72287
handler debug window update 99349
access warning metric cache retry token queue field table 14294
metric interval report window request 26673
level update token service level handler level timeout service 24739
query rollback session index table counter client table schema gauge handler agent cache value 37864
stream service server record token debug counter rollback gauge socket role 15201
access error cache schema request thread config field 53974
report port service schema query token debug role client request warning handler gauge debug 65250
query patch update record table 16139
server handler module rollback socket cache timeout host request config 83475
interval record timeout agent stream record table counter counter host update 27304
channel trace 