# file 10189 of QVXAgent
eld access timeout table cache commit port interval stream 15923
channel query batch stream metric buffer pool server metric window handler index host 16362
client token queue debug session patch interval access value timeout config record metric counter 30005
session value audit status 95246
socket batch schema commit buffer commit session config status retry token 64702
trace report warning status retry thread commit 96048
queue role status audit user window token service rollback 77921
record warning batch port status user user trace channel role user rollback index 24870
debug commit channel response metric debug server 46585
socket counter audit agent module token service client 95161
rollback trace trace audit 81107
channel rollback host buffer debug batch warning agent module window 71304
queue module pool value host module update commit commit trace debug c