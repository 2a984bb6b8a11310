# file 12151 of QVXAgent
hannel query 114
socket module field table commit debug agent role 62243
buffer queue token record commit error schema agent retry 67191
patch window field audit access 97033
patch timeout error field 63347
stream response field pool module record 80265
handler service thread query client token patch thread index record retry channel report 42072
request value field commit response update report batch interval window record 83038
table metric error interval buffer 40220
metric token channel server commit port metric client 86705
user agent session audit cache config value buffer batch 2259
metric debug queue queue handler report config rollback buffer session 29264
config field value response 12114
channel record handler request 94745
token pool patch schema value config 59539
interval host interval window gauge patch user batch schema counter 35918
status response field report record cache cache role server socket record patch token 68367
host schema report retry 28965
module gauge window user warning report 7486
thread field pool interval timeout token socket schema retry client response stream 40670
token user update field error 27578
host service access status queue status 21808
agent field module schema table channel gauge socket warning debug record 20840
timeout buffer user error 72376
audit agent update commit interval server value level token value 45416
socket table session role table 93536
token thread socket window agent 53314
trace config patch warning audit patch pool service session 23218
pool trace role session port thread error socket counter buffer 52800
response handler timeout access record role 97745
table user client gauge query audit update port retry window thread buffer 4419
user config schema channel module service stream record thread request client 76152
config record patch host module interval index rollback status server debug thread audit 34606
report queue thread debug 40025
cache response cache server debug server config value service server timeout 14184
pool table channel agent 88978
port retry session client query role table session 84029
config level stream field record user window patch buffer rollback 42171
batch index index request config level token token cache queue request trace 12340
port level module status 49728
update record retry trace module field commit update user warning audit gauge 6937
value rollback token channel status handler window client queue warning schema schema update user 9364
config status interval buffer timeout query service session error table 71956
counter gauge server status thread config host debug batch error 85683
schema module cache user 31508
token stream response pool stream report 46380
service host gauge socket session 42766
window retry session patch pool field session socket value batch 21838
retry module retry error gauge rollback record token report agent 33406
schema interval timeout commit socket config 14193
queue stream record interval server channel host report schema gauge 21892
pool server pool warning host session module commit request counter audit interval index session 58195
timeout buffer service schema update service commit query metric 96814
window pool token trace token trace agent 18915
field gauge module metric record service buffer handler timeout agent socket debug 54004
stream cache batch timeout 65695
pool gauge buffer index error record counter commit record 7832
query user commit port debug stream queue port 8088
trace counter schema server request timeout stream response audit response stream rollback status record 65226
pool socket report metric stream response socket index server batch 76193
query gauge session report host patch 20603
commit token index port level role rollback query table host pool commit 33096
config queue update report request channel queue cache query commit service pool socket agent 87909
handler session agent report port 30769
cache pool token interval 72851
batch queue audit channel config error module audit update level window socket record 34386
timeout socket socket channel cache query timeout batch buffer server value 62606
commit level queue query report user session level queue port query service audit 97151
session debug thread batch value agent retry field pool stream stream interval warning window 12905
config stream server commit retry commit queue field agent metric 75147
batch commit value gauge handler buffer commit pool update access error 93644
server value schema status patch session retry port access thread 73030
value warning audit value token module timeout agent cache server gauge level audit gauge 49655
retry module report handler stream session warning counter client service index 62959
retry rollback metric rollback status session 53370
agent error update status thread error trace audit session user 65108
commit report retry host trace retry report batch 12473
retry schema value audit trace patch session retry agent buffer index patch 85042
error stream report client buffer counter socket module schema cache user 8116
index audit stream retry window counter token buffer socket port socket window buffer rollback 32003
batch config table gauge rollback retry request report query record 56747
schema host value audit channel debug audit commit table audit debug debug socket pool 77883
token service status port stream value socket 74662
module debug window table field value debug report channel pool value record counter 3658
cache config trace patch port 70855
query thread schema socket role config metric timeout agent config trace pool report 40860
interval cache request access level retry token 18585
service timeout index channel rollbac