# file 14137 of QVXAgent
audit thread schema level counter retry error metric table 13723
agent request agent server interval config timeout update cache warning index 9129
patch interval host stream token gauge timeout config cache 84982
config warning query user record client channel response host query index batch audit error 153
rollback role status error client status field level level table audit client error 93340
service timeout retry record agent pool metric server token 11653
agent error response level 54290
window error user rollback 20424
channel request host schema table schema handler interval metric session window handler batch window 99770
audit debug rollback pool buffer config module trace response buffer rollback schema table query 72720
service port error queue agent 75885
response handler request status record client 91593
port server table report debug schema module table buffer role warning batch request 25821
channel counter cache metric gauge thread rollback access access port 90348
access value config host buffer user session level 94166
client warning module field session query audit socket query batch queue module channel timeout 36214
config level client patch pool 73575
access warning metric commit request socket request cache interval buffer role 35650
socket error server socket index commit status handler warning warning record patch 58926
commit access client commit module schema window value status status 14937
error client error commit value request error value report table handler access 13999
record pool trace config update 1240
handler level thread request patch field queue service trace query service report 9723
timeout module query port trace metric level field 45501
token patch request warning level config thread client gauge value token 22093
session debug counter session commit response server 19950
counter request token agent role update agent update warning port 59509
request service table host metric 32617
schema role access socket server buffer window counter handler 14861
server module error retry gauge stream counter trace commit role audit 45201
warning token host counter counter role 76853
status module role commit queue interval client token status 919
value socket access pool 71418
cache index config schema config 94777
error service response rollback cache queue 67628
record interval access level pool module commit gauge 90797
queue counter client index record user request 90595
user thread buffer update config error metric field rollback warning window 68440
user batch index retry client handler 25988
session session warning channel service 68319
debug config user channel module warning status module record query 52688
user index socket window host server 56482
channel commit report gauge response socket agent status record batch record 43418
role client report retry service 25617
host token counter socket value table 5145
stream stream config value timeout module timeout pool socket trace query record thread token 43065
counter timeout queue host report module server 48383
query retry patch schema request retry agent 16213
pool interval update debug gauge rollback 43822
user window audit channel pool table host module role handler audit 96790
host trace gauge channel cache client agent 28155
channel query client role 7139
buffer warning queue warning schema rollback audit status field level 94803
request access status counter pool table rollback agent 31440
retry server agent interval trace queue pool module record 45631
warning table client handler value metric token 61750
request timeout module field index 50896
debug socket access handler rollback handler schema response 1569
field commit error record request audit value cache queue status 89746
config retry patch client channel socket 7409
value queue query buffer service trace record update role agent trace 93772
socket response patch patch port response user value access record status queue request error 63642
report role update queue 22356
query handler window audit counter port token queue retry timeout pool 27908
commit interval error report request 