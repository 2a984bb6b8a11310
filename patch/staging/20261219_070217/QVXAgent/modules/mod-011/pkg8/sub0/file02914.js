# file 2914 of QVXAgent
ing queue request module audit status socket session 81631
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
service update ba