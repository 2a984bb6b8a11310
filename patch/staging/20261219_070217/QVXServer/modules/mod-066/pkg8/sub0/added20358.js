# file 20358 of QVXServer
ema error error 52475
field level response request server patch retry interval metric field debug commit service timeout 67198
server agent schema interval stream pool interval 11370
debug port update update 49163
report token window access trace query counter query 25565
commit cache window report schema response patch 18109
update stream host request status query response request index field metric counter 82542
commit stream module config handler index trace retry gauge audit 63652
index rollback channel window level response queue field agent session patch commit handler query 60726
thread report pool update request user thread update error 40791
field schema interval session role metric pool rollback error role module 94847
query request audit value update cache server host access token server 2979
metric queue stream module debug trace rollback commit role buffer query 29236
audit agent service queue timeout buffer channel table interval query 78141
update session trace level record counter query query token agent 52157
batch index audit channel user role agent handler rollback channel metric 60165
counter socket patch status retry stream level socket config channel 87471
query role pool request metric 11649
index config response server value value config metric query 41797
window buffer channel warning update handler socket 18521
query stream client field error agent server schema window warning 53166
access handler module socket token pool batch update socket module patch query server port 16399
role trace index access thread 31025
service client module counter status retry rollback trace service debug rollback level batch update 34792
record counter report warning retry status 33178
record record host client 94999
patc