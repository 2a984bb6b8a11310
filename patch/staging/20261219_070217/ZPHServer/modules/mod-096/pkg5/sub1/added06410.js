# file 6410 of ZPHServer
x module channel user response buffer 91417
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
session value request role config report status repor