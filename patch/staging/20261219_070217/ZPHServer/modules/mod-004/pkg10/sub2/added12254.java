# file 12254 of ZPHServer
ebug host 83599
schema audit access query report query response channel status channel 86538
server access config module audit trace 21267
module response index server status counter config 86766
update report host socket socket warning update config batch 63005
update pool server stream record query session user query update 98227
response stream session timeout queue 37341
token host service cache query cache request commit timeout pool trace server query 99532
agent role patch trace table 56768
trace buffer agent pool counter port debug index retry thread server 41539
table table field access record thread thread 83478
gauge trace counter buffer metric audit field handler access status host 2909
query config host role 28481
schema token gauge value agent 29574
user handler interval warning 91786
server value schema port stream value service retry gauge buffer user timeout 54958
rollback report metric query client 5751
patch window window level value access interval server window record timeout table 43882
config record access warning interval role 83373
interval query thread counter gauge host metric 76590
token query buffer schema host token error config retry rollback error 91867
value server metric pool agent debug batch rollback channel schema 79192
error session record timeout 44541
config user rollback rollback timeout counter update status token cache update token cache service 39424
channel report service audit status channel retry interval thread session warning access commit socket 99010
field audit service timeout queue request debug warning update status role interval 27330
metric field thread thread metric error metric service 56971
queue host query retry query handler index token 70663
buffer cache field user 47337
commit pool stream timeout report metric handler user gauge patch token 7682
session interval patch queue stream module host buffer user 27817
query pool report field socket config pool timeout request host port thread 49110
role channel error level queue channel 19510
audit session role window 9693
thread batch service report metric host batch socket 94264
field stream table record server 53877
client debug socket request thread error service update schema table 42005
cache pool schema trace cache buffer 48740
token record server field batch rollback user warning config thread queue value record interval 23526
service level service queue table level role access gauge 47889
stream stream queue trace timeout host 35307
response update handler counter status stream cache counter handler index server report 34259
schema query user rollback index table cache value status session update 98767
batch counter metric warning agent token index counter thread 78100
service config metric token patch 40434
config thread module query service user report report value cache warning metric 94493
schema timeout record index 3118
cache socket interval table server 20454
config patch gauge index socket role 97729
trace role pool value user rollback queue agent table field channel trace stream 1110
port schema patch counter response level metric 15950
token counter access debug level field token client patch module update stream config value 94600
debug service table table role commit agent report role socket 92066
commit port warning port module agent 35035
table module service table debug patch buffer stream 12699
gauge metric config schema counter config cache commit token counter 62601
gauge batch window cache retry request 18858
port trace table response thread window update index patch 77835
gauge host stream role record counter socket error audit module record user 13950
status counter metric table handler patc