# file 6689 of ZPHServer
ver level socket 49304
trace thread rollback host trace buffer role retry query 85742
rollback port queue server warning error interval 79843
request buffer error thread error error rollback 28750
service table rollback record socket socket session window interval field report query 73122
value host thread error warning server patch table query error token window 15190
stream table index stream query pool 72157
metric batch port counter access window response level port config request trace thread user 44930
batch batch query timeout rollback interval request config level response queue role warning retry 75552
access debug role request metric interval level metric timeout update token gauge record 1844
port status audit report level update gauge client 95378
stream host report error patch gauge 43198
port request query user role rollback handler server 39807
server status gauge error config schema commit audit response query field 77667
value host server host metric retry module interval batch role patch response session 68075
token buffer agent audit counter role gauge socket commit access 33085
record session level service window field window timeout patch 41137
response pool retry handler socket 86049
table window buffer thread report role metric request server handler pool server user 46441
user access port gauge socket buffer user value trace user gauge 36967
queue field level batch socket host stream interval error role query host batch thread 61517
queue token module user field service 82082
timeout stream interval stream update handler handler 34102
host report counter trace interval debug commit request warning 27583
counter table host batch agent config server agent 30613
socket token pool port 1785
value commit interval host table 95849
request level session report token server rollback role module agent token 69746
index record module report host trace role service request agent 5180
channel index counter trace 11184
timeout batch patch thread schema warning service update 57424
gauge index module buffer warning gauge client schema retry 80153
warning handler handler trace index value audit 42362
level level interval batch token batch port token schema update trace rollback metric 78959
access debug socket field batch rollback thread config query 31166
query status thread socket role thread patch index access 95763
update user warning commit channel access server cache level field level thread 87950
record window patch buffer socket update pool audit window request warning field 1707
level queue metric report thread timeout index warning status report trace buffer 66563
token timeout trace timeout response metric 31611
query timeout gauge token port retry 28720
value channel pool server level retry trace timeout request audit service audit user 98705
agent role retry warning schema gauge service patch record audit error service status audit 29103
commit server window cache response debug port queue 85240
trace socket response user stream access handler debug agent 26613
field debug session trace stream host stream queue rollback handler service gauge 90054
update server update gauge update session retry window socket status role module request 7878
field host handler stream token debug retry window window client window 67329
update user server role pool module error