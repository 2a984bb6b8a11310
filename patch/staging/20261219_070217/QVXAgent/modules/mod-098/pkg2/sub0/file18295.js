# file 18295 of QVXAgent

port client client request update handler response queue 17501
report thread user table gauge update commit module interval gauge 30595
patch response audit access role socket socket socket retry 41970
socket rollback batch cache patch counter counter trace patch index patch timeout 69747
role counter schema module schema token pool batch trace gauge 27556
stream module interval channel schema service user handler module 95295
pool stream thread module field client warning token gauge table value role 53630
record socket commit query stream socket debug interval counter update status timeout error config 92377
update rollback timeout error trace channel stream error access 79016
level role session socket warning debug window server value record query commit 55952
retry table interval pool socket metric handler schema audit counter table thread 14969
retry audit error timeout agent rollback buffer gauge cache session pool cache token field 75931
record table audit service response 40136
value counter trace patch 52589
port field role window service cache metric audit counter report schema service 55818
metric queue port session commit metric module metric user cache report record 8567
cache cache query field patch cache response 89320
record handler index value handler client stream session stream role commit 42274
debug rollback user user session buffer port agent config update interval debug rollback module 69518
metric report level audit rollback channel field pool 50592
metric field module user batch query access socket table stream commit warning record report 67856
warning trace retry index update pool gauge 76695
value gauge agent warning retry error level warning config retry 87613
window field trace port index role patch config retry stream metric user debug 99114
error record module client patch counter field window session table 1260
socket socket module rollback server socket table update handler channel 98838
client report table token thread role thread index client access config port 13030
status response window user user pool channel pool 64603
stream stream trace value handler buffer commit 70441
role handler role config agent window trace config pool token counter rollback 32820
token error schema metric 50864
commit batch field commit 40631
value access response report status counter queue module queue 33990
module debug handler record channel queue agent record 49019
field window value service 65652
commit metric client record patch counter token agent gauge socket window 70468
agent window queue port role agent 12498
socket port value patch 71276
retry level batch warning patch client rollback server error thread request warning thread 98174
interval trace response queue module response warning value trace gauge 55641
channel record status cache agent stream token report host counter token patch cache 65688
rollback stream error user queue level level counter server 28193
error config table batch interval report window window config 13074
rollback level trace batch commit pool report response 91783
thread window patch thread config request error 78997
socket agent port stream interval update queue response queue gauge server timeout 29091
token port error timeout status thread window stream rollback audit retry request counter response 89653
field schema batch client response 2210
debug record server gauge update trace counter 14291
audit 