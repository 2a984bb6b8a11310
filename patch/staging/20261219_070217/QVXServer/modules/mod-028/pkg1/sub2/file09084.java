# file 9084 of QVXServer
odule role client 58748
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
update commit port service metric status role token port gauge access metric 58225
response config update error audit port gauge socket access 56519
timeout request level metric 11821
agent host role stream warning service table request service debug 85810
cache port table gauge session warning record interval 73798
index access port token 3689
host config counter user response table session buffer interval 81921
warning user user record field metric field commit config client agent commit 25737
response debug session timeout queue client schema servi