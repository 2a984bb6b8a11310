# file 9423 of QVXServer
et field stream request report audit server 26946
gauge session status channel level metric patch 74944
session query counter commit warning session buffer counter cache buffer 58392
status gauge config role agent value handler value level timeout level timeout warning 3810
port thread token window handler report buffer query service pool record 41443
table access pool request channel token commit trace error interval response 37426
index rollback service update update 79350
module commit debug commit socket module 51491
metric commit module thread field audit service trace role record config 78783
status buffer level request service 42607
value thread counter server timeout thread channel response debug interval schema response query 47414
client gauge timeout table record session counter interval 63415
report retry window retry 24160
level thread audit service audit service 42802
retry access interval report counter request trace thread 71273
rollback field host schema channel queue channel record cache gauge value handler metric 87022
user session report user audit cache schema patch 26741
channel batch module queue config metric commit stream record 84901
retry metric server retry debug commit pool counter 47545
service channel stream trace trace module 65923
session agent config schema trace service 37229
rollback warning query error server pool update 66359
schema report cache schema interval level trace channel channel report audit thread thread 59175
field status thread rollback request record index query 58627
audit timeout counter status service field pool agent audit service client 45983
record module handler timeout access port 98278
handler audit counter window response 86105
thread config warning update counter 98505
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
status debug interval debug token request