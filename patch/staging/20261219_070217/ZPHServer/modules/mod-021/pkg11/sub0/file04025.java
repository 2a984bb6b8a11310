# file 4025 of ZPHServer
12
table metric buffer audit port handler config service server 39790
audit session server level timeout access interval channel commit gauge query role 59507
server port field value session timeout index update interval session host port report index 28914
client query query update rollback 3752
socket session schema rollback debug window host 99578
debug commit trace module patch channel patch request access retry patch queue 14531
thread session handler audit access socket buffer socket 35455
host thread warning report handler server service index error value 91905
queue audit metric agent queue config cache patch 56608
window report config queue record error socket debug pool warning field buffer queue 60066
service report module socket metric 75566
buffer warning module request metric index cache 98321
handler gauge client record error stream server status host request window buffer 75723
interval batch role gauge interval audit 44893
response thread query patch batch status user schema query service server 97305
schema config status commit 91266
warning rollback record config report 74113
query window token field buffer status interval port cache access client pool pool thread 54667
counter role status error module report table index user window audit host record 47924
port update token interval 79344
service commit retry buffer record status metric buffer request status debug role 18058
config table gauge host stream metric query 70392
token counter handler access table host access batch index value role 31193
value socket client interval host server metric pool retry 33089
thread schema query patch debug gauge warning queue request module audit status socket session 81631
counter audit level buffer stream buffer timeout trace patch buffer channel window level 78450
agent server queue index schema config socket counter patch metric metric 68016
thread index session field warning trace patch 67545
record patch timeout value 79274
rollback module role service user channel socket update access cache agent queue table 93442
retry access host level service status session 13508
window level port status user timeout query thread 58908
pool trace module config field client handler server update interval interval 44456
response retry user thread 57376
handler agent user schema config interval field commit channel pool config timeout handler warning 34865
field request warning audit queue update role metric config host patch 83377
record timeout commit handler token role session 90381
audit report pool audit interval patch token response gauge value queue audit handler report 79691
counter update audit session commit patch audit stream error pool user cache rollback 26113
host config stream role cache metric metric role batch rollback interval cache audit buffer 91954
query client report query 23122
session level port value retry gauge value request thread level pool update schema 45908
patch query server query 74027
rollback stream index config channel report 9314
gauge config patch rollback debug 16697
record timeout module status update session trace status client metric session 56782
query client module buffer cache 79165
timeout metric record window audit index batch debug batch value retry field 53484
update rollback record trace counter interval status 29243
access field channel buffer buffer token commit role status 5795
query token thread report buffer user client error query window module metric commit 72850
service update batch cache patch timeout counter interval retry 35914
audit retry host socket queue user client schema gauge 72170
role user pool host window response cache port debug module report table 66586
counter channel service timeout batch service channel session 57526
field socket user commit config socket batch query 69090
role schema port interval batch index trace counte