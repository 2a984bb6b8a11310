# file 14873 of ZPHServer

thread timeout request cache 2146
error response buffer level timeout buffer table token config batch batch config retry report 59082
report index field queue service host channel pool interval timeout gauge 938
retry query trace token timeout timeout agent audit buffer level client error 32130
port counter role counter level metric user index config patch queue config field host 49646
host queue value value rollback debug interval response gauge value counter channel value host 16040
error level server metric query warning socket config warning role server schema 33218
debug client server timeout table cache batch 49329
update config port window thread retry field update rollback user port 7839
schema trace rollback report timeout status patch token stream level interval pool host 24406
status status index level counter retry commit 98823
stream host token field 44538
service role response timeout debug gauge host window audit client server 5192
request query interval config patch pool metric stream buffer port gauge 36833
field schema host response config module metric error commit stream agent 36497
error config thread record query report stream queue table retry status agent value 63912
stream client update status commit rollback module patch batch report timeout batch batch role 31304
cache index handler agent schema buffer interval request retry channel 92810
table report config config 43265
host interval index socket 14113
timeout report queue thread handler 20708
level port cache commit 99145
debug timeout service batch token error cache 52644
debug queue queue rollback client socket metric interval audit metric table 40333
thread gauge client client record window channel warning patch handler query query 82343
field update value pool trace error 27989
update metric patch client debug 41517
interval session channel commit batch counter level 64510
cache service socket server response channel warning commit 29696
level user cache report warning metric agent rollback response cache agent service metric 3041
metric table session service rollback timeout value window port status stream interval stream error 58532
field host agent agent user index counter commit status server server 83253
channel trace field port cache table debug 18908
value response timeout report queue 17975
timeout cache channel timeout user query index 99998
commit report batch report level channel timeout batch value 12462
status debug interval debug token request 20646
index level timeout pool patch commit server level handler module field counter 20275
service user config module interval service role index 63652
token value field query user window timeout 1372
session report index server agent level token response handler report role patch queue module 60242
host response module token index value field audit batch index role user 65286
gauge patch level gauge timeout window field module status index thread queue module service 30610
server commit batch session 83059
role rollback session retry host index 31940
config socket commit retry debug timeout module commit patch patch access config 47106
service cache counter agent audit record host socket host thread cache 28667
index agent index schema agent batch cache role report query status trace table session 37245
debug retry role gauge record batch index window 71118
interval batch level channel window 52960
level interval stream table socket session 74093
queue role response audit level 66954
commit record timeout trace buffer stream client channel token module window table schema 72383
w