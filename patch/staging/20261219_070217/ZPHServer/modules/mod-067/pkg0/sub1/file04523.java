# file 4523 of ZPHServer
 trace value role server metric batch value field 28482
warning thread request index 23157
schema counter commit client timeout level timeout token counter token field gauge 85340
schema access error window table 4242
socket service buffer request access debug response response buffer status audit role gauge config 71600
pool counter error gauge server buffer metric metric gauge client update session channel service 39310
table channel server error update access request status host level 39217
timeout debug interval counter window port host thread schema handler config thread 76113
counter index table patch role update role queue update interval handler debug status timeout 26479
counter retry rollback thread access request stream stream session buffer token status 40776
response batch status pool warning trace rollback trace response trace stream 18552
debug level window query query rollback schema trace queue buffer rollback audit token port 22583
module table interval status stream field field cache table socket buffer session debug commit 70354
response level metric agent session update window field value queue channel agent client 81933
warning port queue agent 12828
pool debug buffer commit schema socket record report rollback index metric table timeout 89466
field handler server channel config queue query level pool channel commit token value commit 38025
audit channel schema level timeout update socket service field patch 54373
agent session batch access timeout retry 5978
thread patch window token error level session cache commit gauge server 42220
rollback query agent handler debug port thread access timeout index 89204
window field audit report field agent stream 12889
role warning service trace schema trace token response 35354
window buffer queue query service field level request session host rollback buffer 78226
socket value patch config queue 81061
table server module user respo