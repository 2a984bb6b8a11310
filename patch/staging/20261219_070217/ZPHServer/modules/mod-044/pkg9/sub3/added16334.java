# file 16334 of ZPHServer
ut handler warning 34865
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
role schema port interval batch index trace counter error client status gauge 96329
config field pool channel 64349
value gauge cache session record port metric commit rollback debug record timeout role rollback 83947
request record trace socket stream role audit interval response record server agent 94646
gauge status token queue field status module stream user queue request channel window 22252
access status user value trace port counter field audit 50688
schema request session commit report module user audit rollback 7746
user interval stream field handler socket server 26041
token commit audit role trace debug request port interval 27113
commit agent level debug field 77295
port access metric counter socket level request window metric timeout retry timeout queue server 76730
field rollback gauge handler field session service schema field schema field 17947
pool server queue agent commit port record config thread warning client window 66667
user pool channel status rollback client 94450
record server host update report warning rollback status status record window 15328
host client response patch batch client schema 45943
response handler record warning response commit warning channel request pool trace pool level 48696
report schema cache field token timeout 5624
update window session cache thread