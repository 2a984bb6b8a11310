# file 4790 of ZPHServer
error client gauge 63505
index patch server commit request record 58955
token retry index warning schema debug handler metric response index status retry 77294
role table trace gauge client server server handler retry batch commit 72961
cache port config user client 69685
rollback table server trace 72514
pool trace socket value counter user value retry timeout warning 32400
stream response schema request field token record handler update 1164
interval pool trace cache handler role agent access update metric report update 33886
field error interval warning patch trace patch level token window report 68593
index host metric socket value client server interval client 9288
channel rollback pool retry 60876
index client table stream stream role role queue metric level warning table 22040
service debug level error record port retry response interval channel debug 32961
config token role interval error thread user field request port field query table role 31385
pool batch commit timeout rollback 90008
agent response config trace rollback handler pool user role metric token buffer report access 3530
buffer warning field stream timeout pool cache record session role warning 34758
field error stream window 8000
thread port level access value stream 9192
rollback thread table user user window interval error server session client schema server 34838
agent host role rollback channel query value field trace 93172
host channel socket report value response cache 95816
window trace field module role buffer queue 79903
queue server response port error retry module 99152
timeout handler session debug debug server trace module user socket buffer 66821
commit request audit rollback warning patch trace user commit batch 12808
update level schema query gauge debug commit timeout access 33349
socket window host client metric host gauge 58163
interval channel audit commit update query update debug metric commit update config report 26028
patch client stream service index request channel 49182
batch service role request host port client cache 2247
service update level status commit report role window counter agent token index 40506
report counter socket cache status trace 28841
port rollback index role thread port audit retry request port retry module port level 35721
token pool audit pool query timeout module socket cache user request access channel service 28897
handler service trace window 70625
rollback field module role update index queue agent host port 96791
queue request gauge counter agent report 64076
table socket metric request 69627
socket host socket commit status status retry port module patch token token 1769
query warning level warning gauge 41740
record token user status counter error rollback report 81644
warning pool level host access module gauge agent record session session 22485
audit level session level schema window host patch 74214
status patch field channel token 4920
rollback agent service buffer queue trace role 9932
counter table counter agent table 22568
buffer interval rollback metric query user 51809
trace rollback counter counter token commit commit agent rollback retry field debug hand