# file 21840 of QVXServer
auge 85340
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
table server module user response token queue handler handler query pool user 5442
metric user status channel trace level 60835
window service host server update service agent 30309
table window client patch socket rollback service pool record field handler session debug 78977
schema host gauge level warning gauge thread socket socket 63967
retry session interval client token request trace access timeout service token 83638
metric host error buffer token port patch value debug access pool rollback index warning 39895
interval access field timeout value gauge user commit 33746
cache user response query pool timeout report module access token patch audit report queue 16952
in