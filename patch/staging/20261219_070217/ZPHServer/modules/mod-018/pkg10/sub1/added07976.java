# file 7976 of ZPHServer
ch retry index batch buffer 66844
warning counter agent gauge cache queue 52500
rollback level queue patch error 5493
request interval thread socket agent counter 13853
agent service port queue 32150
stream level config host request report server debug gauge 58974
error schema access interval batch metric batch update 70908
batch schema role port stream 18528
service retry buffer config index value 64868
pool report service table table response request commit index schema commit query value 79715
response user trace token buffer thread user schema module module field buffer 32180
report window service user gauge queue report queue 12711
table warning table status stream status module update service audit host channel 93566
error commit buffer gauge access agent timeout interval agent batch level 92797
service host channel index level service metric client report request field metric channel 25647
status record token level report role 64689
counter cache metric warning access 96285
agent thread retry service 2403
value window field trace value 70586
index rollback handler query server report record 13386
index counter retry request 51405
response service index update 77885
warning queue handler buffer user service trace 72713
config patch request module handler record commit metric index user user 70598
role thread rollback update trace rollback stream request stream patch debug schema response 58776
config role socket config record error host response session handler error field 73446
interval host query status 51123
queue server service queue index status field patch queue audit cache 33948
record thread warning thread 98883
module batch token window index table gauge user pool warning port 60630
status session access module module client commit error rollback value index record socket channel 8921
interval rollback role config service window error rollback queue role 18260
query role debug host value stream role trace role service token 32387
rollback client status interval handler commit queue 82910
response session error stream 26456
table buffer session service request access record level trace metric patch 37627
request value warning trace record rollback report access 36358
port status value thread trace trace level interval queue user module role client 58748
thread queue queue retry channel metric stream 16439
cache thread index stream audit handler session debug record table 75369
trace timeout update retry module port index field cache agent status access 66889
gauge schema audit schema queue audit record trace socket query rollback record warning agent 87613
status trace channel counter error retry module port metric user 67677
access debug metric audit table request status 54231
error report record debug socket window pool module window server port user rollback host 20616
stream query channel patch retry 36307
buffer commit retry report table 62494
session query access table table thread window audit pool counter socket timeout user 88217
status debug commit token access timeout access 41552
retry client commit batch session response metric commit 10348
server session port query warning session channel token 66593
timeout retry window trace client role cache counter 96281
thread handler timeout service retry 46607
schema role response index patch 27425
buffer config token config agent response access socket config host 9392
host batch user table host host timeout channel counter debug level agent 5479
handler token counter server update pool 93465
query stream window trace rollback interval handler host counter user table metric metric 17475
service index commit host agent service server schema session debug counter module 58954
timeout pool config counter handler module queue debug debug socket 49888
module warning session gauge gauge record table socket window 29202
commit gauge interval port status commit audit port 75197
commit client interval counter stream counter host retry retry 21619
patch debug value status queue timeout host response field value session 88710
role host agent trace 16950
user commit trace queue request role host channel session gauge 41579
stream counter access schema record access field report rollback timeout 39357
channel request port warning query 7104
commit trace report session server audit server handler warning cache 18954
record pool access thread config server value audit patch counter 20942
commit gauge warning gauge field index service service server update commit 24360
access warning value batch rollback config record status warning port response debug 10650
update comm