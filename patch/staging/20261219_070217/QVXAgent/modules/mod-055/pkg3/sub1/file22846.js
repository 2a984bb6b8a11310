# file 22846 of QVXAgent
vice request response status session cache interval update table commit agent channel 24499
session stream cache audit handler level commit role channel level client 70127
channel request field window retry update user channel metric commit channel 44150
field field warning timeout host error cache request module 20745
trace service table buffer audit channel session stream level session report table error batch 27033
agent role token client record cache config schema warning cache cache channel window 47589
thread update agent host audit query status report token report thread gauge 78024
schema session request queue pool buffer update warning query buffer queue retry 74050
gauge report value status cache value rollback agent user batch 85113
config queue debug audit warning role pool client debug rollback module 40159
buffer session window channel module service user batch session role audit token module 38880
socket debug channel trace retry port pool agent warning handler 86567
error role session thread update port 83782
query report service commit service thread retry port status token stream cache 55452
query gauge server index record retry response response index 27850
rollback access config counter schema port error error rollback thread cache 5352
index update audit report report metric stream 66419
retry response window thread trace user timeout 92017
stream agent module port query host warning channel status config debug 11813
pool counter field counter service agent value retry table index level window 79115
buffer request host metric service table status status 57450
token level value stream 67666
port error token queue 1367
request buffer report debug retry report 13545
access buffer metric table retry buffer audit timeout queue gauge 62946
queue timeout trace error buffer trace value rollback counter response warning port index host 21399
retry field debug server warning pool pool error window timeout error server error user 76819
server counter request stream 12929
handler response retry module service trace service token commit stream access handler table index 84026
index module channel user response buffer 91417
error queue counter debug cache status request 74982
socket port field host 57656
commit role timeout thread queue cache stream error retry host request config 3669
stream interval buffer host config buffer config field patch request client pool batch 26112
commit field handler rollback interval gauge port 45444
field service schema agent thread 88891
batch record field agent record rollback client thread window report buffer warning 43425
counter interval index field host counter config warning report user audit thread service 61417
window field gauge level session audit metric token token module 34159
query gauge index module client record config role 65766
queue service pool timeout 76899
agent timeout report interval table stream report level schema trace 37168
field cache timeout trace module module socket client cache level client session warning 94474
queue value level request trace status trace buffer error token debug client agent 49870
index batch value warning cache debug warning server cache 42987
user service buffer queue table 80874
thread response audit window response server counter socket 69363
interval channel port config gauge request client batch token token metric config field batch 21753
value thread status pool query port role port commit user handler stream debug host 27351
retry config request stream queue user value batch window response thread commit level debug 88631
role batch record access module queue table module 70516
metric port pool pool module batch host session session port value 96395
user port response server value patch index session thread counter response channel token 15754
stream update cache module counter schema response report stream metric timeout response batch 68252
server role stream pool buffer socket socket patch 54803
socket field trace trace audit port retry error socket table retry 54802
user token agent thread rollback port schema error retry token record 50789
user commit schema schema queue status audit gauge config debug 11247
update level patch trace status 46693
counter debug rollback token rollback interval retry 55439
access table config host buffer schema thread commit metric 286
field query interval retry audit response queue server module host session field access 56990
session value request role config report status report token warning module rollback handler access 27753
record record queue value pool retry batch metric role metric 33628
timeout record user client record 32933
queue request role queue 75661
status report warning record trace window 56115
counter patch service pool error warning update host error commit request window access 74264
table trace table user warning session access patch gauge field buffer module 26244
metric rollback record index interval batch module response field pool 53676
config field pool request 72295
stream pool queue counter socket stream thread server service warning buffer metric pool 52976
channel stream commit interval 99056
request access channel audit gauge queue thread interval cache buffer 19273
server window debug field client level status index stream client 39876
record session buffer counter gauge gauge 90175
status counter token commit 84188
debug config token retry cache index response module rollback audit index debug retry 89163
client index response rollback query server warning module retry counter client debug config 54557
timeout patch client user schema audit buffer counter 52736
record pool metric queue trace pool access host config patch agent value 43482
user user access session batch access user patch user level access level client commit 80061
user report update patch agent 84834
re