# file 4244 of ZPHServer
client token 14722
thread trace level trace 59235
config level record thread retry agent audit queue socket field 62196
index audit batch service server buffer batch index module buffer value 96771
gauge value port server channel token value 76687
channel level level response audit update port queue channel audit batch metric error response 89826
config service host request field server status debug 50337
index response commit schema buffer trace thread cache pool 9772
role cache queue thread 94312
module value stream batch port 75124
schema value session pool commit host warning counter schema 23226
query warning host gauge gauge token 7637
user error rollback rollback audit record cache record 68554
client field warning field gauge window value server value agent 51435
server module table status gauge 8723
audit config cache level interval port request audit handler metric 28934
counter timeout audit access level thread 4507
report metric port error 1335
retry batch access retry 16032
update level retry cache role service rollback socket role index audit 89267
warning metric query update 76565
timeout role port server 29760
warning schema patch retry 79691
index token session interval response error session module module access timeout channel 48594
interval error access request debug commit status buffer status 73198
update index report session user host thread role client 64570
response interval index access value interval batch schema stream role port 36670
index access counter service role report token debug counter channel debug socket 72109
batch gauge port client stream debug schema record 83103
record role counter field queue status gauge pool request client query commit socket 15218
access thread module session rollback socket server service index status host 68437
handler record index port warning rollback 46772
response response interval stream stream channel request record schema rollback update 211
pool access cache request stream debug access client queue token batch schema 25398
access request rollback metric field host patch agent report rollback trace access access session 93