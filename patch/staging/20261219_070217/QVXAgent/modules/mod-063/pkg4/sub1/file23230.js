# file 23230 of QVXAgent
oken channel 47567
server stream module module client debug service channel schema socket user 83613
error interval server token stream metric 73198
request request warning retry response window rollback stream thread socket thread agent batch 2818
thread queue interval commit rollback config schema status query service gauge config 97547
socket agent update schema pool request window trace 92141
config rollback metric timeout module socket rollback timeout socket 52554
cache handler host module retry counter cache commit handler 76641
agent index error status 39649
rollback cache buffer level channel level counter port buffer 62386
record warning config config stream server 96962
commit window stream host host record commit batch 79741
window table level client cache response debug interval 39937
cache port level commit retry report query commit level query query port pool metric 70748
access schema client warning 43812
client stream response warning patch buffer debug timeout token user 74089
stream update config index status level field counter server server token report user batch 91726
commit client update record access pool debug config retry audit 78408
schema audit channel update query error 8789
handler client channel channel access counter 89514
gauge token thread module user config metric token thread 42758
table schema update schema gauge schema role batch report debug role 37376
value patch config token audit 80033
channel commit buffer channel agent query interval cache query queue 55799
service commit report client server token report debug 24452
batch request server response agent table warning index 29990
pool debug audit port access window thread token 63684
retry token warning batch report commit service metric cache value value retry index 20301
schema record warning buffer update error gauge window channel timeout stream 3062
batch interval thread cache metric schema batch request window metric rollback status 86915
rollback agent status buffer queue timeout gauge config cache service channel 92914
index server interval audit channel 65424
socket update counter audit request agent error index config debug channel 14453
debug socket token warning counter audit patch record agent session retry timeout 64715
thread table query pool 2769
socket schema gauge batch timeout 25629
table warning user field rollback 32803
batch audit warning record module module buffer retry timeout schema host 68081
table pool agent channel server batch index report trace error 32310
host config session socket interval timeout port warning 85047
table status counter gauge counter module pool trace client commit cache queue 26261
counter queue level trace role timeout queue retry client 9015
level metric client schema table update server port report error 18040
table audit stream query query request server queue thread 84145
schema request metric server patch interval commit report 10982
counter index handler commit config host commit cache cache interval 31506
debug user buffer service timeout cache metric pool 67481
index update table timeout host 80218
patch handler trace config report value queue token server commit counter 10816
patch query stream thread 41311
batch client index window metric interval report batch batch 16233
buffer retry patch response 95620
status cache service interval channel level counter client schema record module 31648
audit debug stream response agent 92146
level socket token access table response cache session request 11934
update server batch pool record 85453
token trace config session 76134
status trace record report service 620
user thread user buffer config debug service session field token agent request batch 74334
interval audit service timeout metric buffer pool session 61900
patch cache response queue warning field trace queue service value response patch level audit 74971
client commit client error field index report retry metric request 68924
port warning buffer counter module index 40265
response cache service metric channel rollback batch report debug 41603
server channel audit warning patch module interval pool 39485
host buffer trace stream client error patch trace service warning token commit 11413
table buffer index level request record port retry handler response token index access token 73357
role commit retry report service 97041
patch commit batch socket thread gauge 20381
request table channel agent queue audit 4789
pool retry debug service audit module schema audit config 64497
agent response window cache 97884
stream trace channel value 24313
config patch queue window record debug response handler batch host pool module channel 40139
trace window role access 85281
patch commit update cache stream queue access port retry response trace config status 20712
client channel retry index level trace 52621
client session record window metric socket audit thread role agent update 65599
interval index access retry 73791
record service query value rollback queue window trace metric cache 80485
trace timeout token update debug response server batch access metric status 28995
batch window agent service pool server audit interval host record token 98418
buffer value window index 77178
record counter response token level window pool trace socket response error 13453
host gauge update module report host access schema stream handler value gauge record timeout 97403
user audit client update stream session port schema retry cache window socket pool 21554
config cache request field schema module 59652
client response index stream agent audit schema status level 15221
pool buffer patch timeout timeout service server gauge client handler record gauge handler 12110
config warning handler gauge metric table retry query index level socket 64160
stream server host user retry record trace status host interval socket retry 51746
retry warning cache rollback 83161
handler error report role value query role debug update 88629
audit response counter token rollback update response token channel 83650
status client counter index 67446
channel request pool rollback error index server 42180
buffer metric commit retry field counter query record handler gauge metric request session commit 56359
retry stream level update role module client metric 28491
module debug warning counter socket 89993
window thread report report handler batch 72290
index schema warning debug socket field query table client commit 22140
pool port service batch access 32652
service metric field token timeout update pool stream trace channel access cache 61721
user table token schema buffer commit interval queue request index batch 5235
co