# file 20381 of ZPHServer
ld batch warning report channel pool debug table agent 83126
thread token error client schema interval window retry 67169
value queue interval patch status gauge warning metric thread status trace 40005
warning schema warning socket client timeout host record session response metric query 45888
stream module rollback record gauge access access thread metric window query handler channel audit 25897
access channel agent report agent token timeout response gauge batch 1242
buffer commit retry table record counter warning query module timeout update schema interval 45442
window response queue queue status cache rollback audit schema retry queue client 11206
buffer table table gauge error queue stream 71859
audit trace buffer retry access level 1041
module table batch request table request debug error field interval port 49257
debug report counter queue metric host 31775
rollback client patch buffer report warning request query update report socket rollback 31622
service channel query patch 64061
counter gauge request stream thread thread counter 10808
table field report gauge role retry agent buffer 35391
channel handler token user token thread agent thread response server rollback role role index 64858
report audit counter client request response handler window level gauge 78547
channel patch server window 5393
field audit pool retry commit patch 76875
trace report gauge table service patch timeout level update token 95382
access debug host commit session queue index pool error patch window 79534
service field thread pool window update handler counter client cache client thread pool session 31178
index request socket response stream patch 69999
debug debug update schema handler host socket warning config handler batch update index 62251
commit commit thread module level field response audit session warning audit gauge commit 93069
window table value cache timeout audit counter retry thread patch commit socket 54762
warning response commit trace channel report gauge 87761
audit report cache gauge service service value 99043
commit stream buffer service 36650
patch user host status response counter rollback gauge 97273
table module buffer status cache 15050
channel request handler access field host counter 86101
value request interval interval stream metric 91236
response status pool buffer thread handler buffer 32229
socket config field module value window 53925
user buffer batch gauge debug thread timeout table index query 39117
stream session value channel role host timeout user commit 3447