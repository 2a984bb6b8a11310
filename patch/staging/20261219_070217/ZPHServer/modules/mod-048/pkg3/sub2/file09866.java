# file 9866 of ZPHServer
e warning queue table client index thread error 37399
update port timeout config audit stream index channel schema role handler commit role level 28397
warning field field rollback counter timeout host response client server table trace 85347
role table query rollback host 23715
host config status access schema stream update thread interval 42739
session server status access module server response module 1008
handler error query socket table thread host field module 77749
client config record rollback session trace token update metric cache pool role 2163
schema metric error service buffer level service report audit role warning 51379
config retry field timeout pool debug token access value client 65601
trace host report value commit handler audit trace counter commit table port 96489
buffer audit field warning retry thread request retry pool thread update schema 92655
audit timeout server timeout socket window module patch audit request gauge server record 47884
agent patch response audit query role 74871
stream report level interval socket queue window error 63791
buffer gauge server module token agent session debug agent buffer 55899
debug commit request record server port socket module config metric record commit 97619
gauge batch module channel timeout service request host server config rollback 66275
warning record audit report query audit stream port response query 11547
record query status interval user table commit warning table module gauge 88110
batch channel token queue gauge field thread 20300
config agent service request metric retry role 24412
socket audit trace host agent 66916
client query response retry agent access batch token counter 82514
schema batch schema window module response session handler schema 46224
schema queue gauge module rollback debug role 89117
stream warning cache trace value token 7865
queue timeout request queue agent error 93477
socket session access retry service field 42597
timeout status rollback thread update error 62405
record audit access report config 65724
pool client host thread handler patch patch 33525
error record user pool status batch session query role user 31696
cache token access socket trace query agent 12604
report status user field buffer port config 31564
commit index cache error audit access socket access timeout access service level 9891
token server patch audit field queue service record index 14291
queue interval metric token queue role window cache interval record module server 75662
user module queue retry 96201
level metric service warning stream trace index debug 69463
role query index queue service 22804
counter config queue batch port audit 77681
socket schema host access table trace session thread level channel query schema metric 11451
pool session debug metric module response 61309
index token role buffer 6082
trace timeout report user service 15158
index gauge retry interval patch config host window table module thread patch session 73463
field audit access index 34325
token retry response server interval timeout warning server role handler report interval client token 37516
user gauge window index stream request 93142
thread rollback config status queue table 35961
trace record rollback batch metric status module gauge retry 96842
port session port counter queue cache request port 84837
update window query timeout rollback batch batch port counter index timeout role agent 2507
pool config config update cache cache 24956
batch handler user module debug access gauge field level patch batch 85113
table thread port role agent gauge 90860
channel module buffer record commit request 44676
access port queue status stream access session metric trace batch 1837
status level error update error value interval table service config commit error 54204
interval interval role token handler interval server response socket rollback field module 10198
batch trace schema user gauge host error channel service schema counter client interval 98461
update commit client token host 48780
gauge config client token commit client stream index service batch config batch 94189
queue module metric record interval value warning level query 6244
socket rollback status schema retry 47866
rollback commit pool interval status role counter 47296
batch error retry role debug status rollback table query service role request window report 66936
error request report query index counter handler batch service value gauge retry port 2139
queue debug request host user user trace window server buffer status rollback 73194
request level audit table record 62596
role request index server token query report handler server record socket 26798
role socket pool request timeout value access index counter client handler handler 53833
port config request trace report pool response commit counter trace report update retry value 8059
timeout role stream queue value user batch queue audit 50077
value interval host window commit batch schema 95844
metric counter interval service query 24732
queue queue counter port queue thread host rollback module server field record status 34308
response metric token response gauge schema timeout user gauge report query socket status port 23408
metric warning report cache interval response schema 94416
schema level gauge service 34654
handler agent record index module server thread patch client port patch table 48550
handler metric token report query 66068
gauge response interval agent session window service schema record counter session 1010
server metric audit status level request error cache value index patch 89777
handler config index server window query host retry report 70983
host user metric channel access interval 37801
channel rollback host server field batch 94123
server field table audit commit schema response value host audit trace 59918
handler interval buffer counter queue host value patch server timeout field 28232
index config debug audit 65281
rollback commit counter channel patch retry timeout session field 93904
socket retry error channel level request index value debug status 30856
token session buffer session audit metric warning query 62090
batch patch window rollback update 53593
queue batch retry config 82246
field host token audit error role status 76880
retry role cache table stream port status query value buffer metric 52060
gauge module agent window update timeout query service field config cache batch patch 23333
warning level buffer status error queue gauge patch handler 24129
retry channel rollback record queue patch handler token response index port debug counter 50692
patch table socket commit agent index rollback 32527
table error field service server debug agent server debug 24568
stream level stream warning stream 503
server record buffer window 46510
metric counter debug value 98455
access audit response access queue cache value 78016
report debug table socket host host status socket access rollback socket 36882
buffer thread audit retry response channel buffer 30743
timeout window host request 29257
stream buffer rollback warning cache cache window stream socket request query queue 71130
trace metric port level value thread schema 6742
table socket buffer host 20272
patch server patch stream thread trace table 11332
client warning port handler service 63761
trace index status thread timeout audit cache 90291
token report batch audit handler batch gauge queue update report interval update error re