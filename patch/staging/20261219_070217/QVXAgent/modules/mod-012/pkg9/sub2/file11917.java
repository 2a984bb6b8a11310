# file 11917 of QVXAgent
le 51692
index metric access timeout stream retry level audit gauge queue warning audit level token 10488
module level query module thread 48821
metric field table counter trace queue 84881
stream server queue response schema patch response error client 85238
error request report thread 90322
index config audit user audit response 20843
timeout role channel report port debug commit timeout timeout cache field 9436
socket field module buffer gauge timeout record user warning server socket buffer 8538
counter value request service record 35785
rollback schema client commit value user batch window status 90275
handler window pool warning 44176
session module channel server client 65540
agent update server pool client port request config 50023
update role timeout server channel server handler batch handler update agent thread 88095
query module value index status host service debug session interval token 49153
buffer module index update schema 84941
buffer metric error rollback rollback level window update patch warning level server index index 73449
user server patch update 15720
session cache request port host status port table report 80872
record timeout update response handler trace rollback audit cache query gauge 60328
stream record access host level record token status config request socket queue 52364
table access update debug rollback error record access channel 49606
pool session cache port socket request timeout commit 4092
report server port channel audit rollback field update report 38828
index port batch queue interval client stream report pool stream cache agent 12896
session channel patch field audit timeout access status index request 60715
timeout schema window patch error batch interval retry field config module window socket 11584
counter batch record record interval schema timeout retry port port 88019
thread debug window debug batch audit agent channel 33816
service user token buffer warning error pool batch user 63588
client patch interval request schema server schema request socket record response socket socket 23770
audit counter patch status trace stream trace update port commit status level 19986
index thread audit response audit batch pool socket 97887
schema server metric server channel channel buffer 31217
queue channel user update 93808
request queue thread server module status 63824
value report server schema role report host 13293
window channel status socket server 45780
warning pool status report debug access 38097
counter buffer status status port module 20638
stream error agent trace config port metric cache handler service value request server 32264
table service report error gauge service socket debug gauge session warning 50373
record user trace session queue field interval 45831
level channel server query cache access cache channel query 114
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
pool tra