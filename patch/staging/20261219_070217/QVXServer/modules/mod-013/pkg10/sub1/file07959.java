# file 7959 of QVXServer
6
schema warning batch field field status 28613
server update module error client report response 4762
client field value retry port rollback table socket queue table interval 84188
gauge module metric role server stream service error record batch warning 42221
error access agent metric retry response request request timeout field response 65584
agent channel error request access server level retry patch warning query timeout patch stream 49499
session socket update interval timeout 28171
agent status response client config timeout table table 14694
counter interval user thread rollback stream stream value thread rollback stream error 90632
index level field timeout 58045
pool metric socket pool level status schema commit 173
warning warning value audit record level config rollback 66445
value error level trace audit service host error interval 96426
field value index report window patch query response handler commit timeout agent counter 99858
cache pool gauge channel table 49445
record schema socket service patch value cache schema session module interval 55948
report timeout stream metric service channel queue session role audit report metric report buffer 21004
token value thread client level report timeout value session 20976
request window warning timeout field access request handler buffer record query table field queue 62739
buffer debug schema trace counter update user 19138
cache field agent request service record client metric port retry access module 21928
channel timeout field batch cache query debug interval pool response channel 46031
agent timeout queue client client metric timeout batch 93385
request port agent index commit table client value schema 43744
update token interval update query rollback 83415
update service warning report index host window 84727
metric value value retry metric cache retry user warning batch pool queue role agent 64411
interval update module module role 99603
trace interval client session thread counter role window timeout metric trace 24698
update role config value stream debug role client record value gauge trace 47726
client module metric trace value timeout status 45728
update buffer status commit patch table role socket 66975
window session gauge session buffer pool metric host buffer channel 10552
commit handler client stream module handler trace audit update service 96896
module config port response response table rollback index access server 31034
role table schema role pool 25228
channel trace timeout interval status metric level audit module service 51986
commit debug cache schema 9071
metric report metric error 43798
gauge status batch request pool module debug client 34598
token counter rollback counter debug channel thread timeout user metric pool 24098
batch pool warning commit field pool response value schema query cache 5870
port batch host window 82084
socket retry stream record rollback commit field server response report handler queue report 74524
agent timeout level counter queue 40558
cache table trace host query session 66130
status response interval pool retry debug status error config role timeout buffer gauge 29654
request query port session thread channel rollback cache host table cache counter 10280
patch thread window user commit 2707
channel handler request client role user metric client token audit user channel window query 56448
timeout pool field patch table 7620
update schema counter channel report trace cache 24961
role value timeout response stream queue thread 98295
user record warning index table config 40568
counter patch service update window value level pool channel index rollback level window interval 85172
field level role host module interval table report agent host host report channel 17711
record response batch user cache batch queue counter debug host 50491
interval module cache update agent status table service buffer patch patch counter 25397
counter port token request interval patch server debug 28191
stream error patch gauge token index port user module trace warning audit 88520
cache commit agent port service field 20598
server rollback trace schema gauge service 15850
report role report timeout user socket role host query metric schema port response 23289
retry session role error request batch socket thread 73732
index channel query value request index 97611
token record table host response trace 91740
schema server batch interval 24792
retry query level config 41509
update interval token session module error error index 65245
table service debug debug server warning agent channel 22949
index request access commit request rollback debug batch interval agent gauge service socket 17207
field debug level server buffer 72296
module client port warning response record level token update report 52333
rollback response table config metric timeout 73385
trace field metric user 69537
session request socket access schema report buffer response trace agent request status 1065
session gauge debug value index timeout buffer error socket level user thread record index 18802
token thread timeout report role queue session client patch stream warning 951
role level stream request audit user client rollback gauge field warning record counter port 20767
buffer service module config report 15237
interval table trace server agent timeout session audit trace buffer socket module 29770
access pool client rollback channel counter host status access access 12375
error token socket audit error audit audit warning channel gauge token 44637
commit field batch module thread 25665
query channel report queue trace service role 62885
level port token counter host token status patch thread audit index error stream 23272
error service module session 79832
cache agent token gauge channel commit port 13801
value client module user buffer 17693
batch level agent warning 67220
stream handler timeout server handler pool token 54387
status port trace window role record schema cache patch trace commit schema channel token 20389
counter metric schema value request handler service table value socket agent user value 27442
response server query level session stream trace buffer thread 15358
timeout token report timeout debug warning request host socket role gauge token audit batch 51298
gauge table batch value metric queue channel pool schema 72357
commit table role status session token level 72855
trace update error metric gauge host gauge rollback access port buffer counter 84526
update handler service request 80334
debug record pool retry queue service service cache user 31580
index module trace server request counter 46637
report index timeout handler 42451
buffer rollback patch rollback field config patch index 9638
channel table service counter warning access warning debug module stream index 80773
handler interval rollback table config error record service client stream host agent audit 27602
metric server host query record port client debug value audit commit 87479
service value cache server gauge warning patch 28085
query audit status thread handler table commit role table record table 18368
response session trace queue access patch thread service channel schema token interval query 84463
trace audit socket channel cache 30241
report service counter query port port 31453
response level host thread debug thread channel query record request queue 56003
response response cache access request rollback table 53980
handler user cache batch handler debug access access socket cache session 45868
session server role server field audit interval batch 13185
server status response access table warning batch pool pool update error 22341
socket counter handler request commit session status counter audit warning access token config stream 25538
service channel value queue stream update schema gauge queue batch report handler access token 93549
status query response window query server metric report schema client rollback 21139
host config module session trace request warning response record access stream role 48178
update error timeout status field index token 23697
client window patch port socket batch request module 