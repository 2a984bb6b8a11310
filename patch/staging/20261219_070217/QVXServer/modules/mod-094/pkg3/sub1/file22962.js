# file 22962 of QVXServer
23
field server server window batch counter update table host thread socket schema index cache 48636
handler warning update index audit rollback update request 18042
cache window status role record config field status 86
record response request queue queue update 53705
config warning index session client window retry timeout field field 34737
gauge response response socket trace 53137
field config channel host schema role token access level record socket 72396
stream stream rollback agent client audit 93106
gauge request trace debug level user record update request audit thread cache 50794
report batch metric report window queue user thread channel session role 1644
cache client agent port response request patch config session record rollback pool metric queue 92370
trace index commit metric error level queue cache field level request config counter session 57374
config window role rollback role channel stream window update table metric stream timeout 42452
channel table value session commit socket 12145
schema agent service request value trace field metric trace thread port audit port status 13606
rollback metric report metric window debug response 28071
schema response buffer warning status 55457
service user socket module record batch module debug 65350
trace schema audit gauge request server channel error gauge record 38175
thread service commit buffer gauge 34901
index patch timeout queue service status role thread level queue schema interval 89509
report port channel response status value request client timeout interval trace session 15038
user response warning report report service query socket channel retry request interval schema token 52761
client retry agent module 36841
pool report error service handler report 78383
access retry index agent access queue socket batch index commit channel 52420
session patch window schema update level counter timeout retry 74457
token pool level service index response 65825
batch gauge cache channel 57084
batch role level agent commit stream agent index cache window patch patch 58465
rollback request host port socket 35614
client session handler warning response cache buffer 61431
agent counter token buffer host trace stream 52121
access timeout client window response user batch retry field interval debug 50474
thread rollback socket schema host field retry interval pool server service port 26463
request service client retry status 91360
audit channel socket index channel timeout query queue user 20766
metric error timeout error pool field 23976
record session access batch 67444
error role request rollback report schema record index token value field role 11697
timeout user queue record cache token field audit debug config request access 44086
commit update record update value timeout warning update response 29163
stream channel request report channel counter table record role update error server 88695
role handler channel agent commit port client batch table trace 4085
index patch metric level handler trace handler role update config timeout level token 71883
value query query record 24111
window field access counter handler queue socket session thread 92226
rollback thread module error gauge 89828
field channel module access value timeout channel buffer field handler pool 45438
socket tr