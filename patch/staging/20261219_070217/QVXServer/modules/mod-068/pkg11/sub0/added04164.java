# file 4164 of QVXServer
 96043
queue token query channel role patch 23166
client config agent gauge retry 55638
module session level table client token window debug response token stream 81646
audit counter user patch warning trace socket session counter cache trace handler 41294
table batch value access channel trace metric 71427
queue port gauge client interval channel patch update counter 22586
server audit record field debug 82730
trace server debug patch session buffer queue record update role error 73317
socket metric service session user token agent access cache cache port 89691
service cache token thread user retry stream warning table value gauge client query level 26288
stream cache interval interval table patch schema debug audit server commit port window service 60559
record response schema handler update 10297
status user schema index agent audit value thread response client schema 70653
pool token error cache role 82459
server thread debug pool report 60176
gauge interval schema warning gauge index 79147
status index client error level report handler response agent stream index counter 75737
module session agent report access agent status socket 34012
socket cache status query thread rollback handler report channel buffer role debug audit queue 48501
warning report gauge retry error status handler trace port 32030
batch index index thread port rollback schema 54224
port thread debug user access patch field batch patch 83305
trace gauge socket patch handler gauge rollback error report user warning trace trace query 43189
report buffer stream metric counter rollback level interval queue 50543
client rollback role stream 30757
stream status update rollback config counter rollback 51611
batch queue timeout status module interval report record 38654
queue handler trace buffer thread agent trace window access schema module index commit 83015
response warning index timeout commit socket trace config stream request record agent timeout 14498
server thread record pool request queue agent channel 82404
client channel field service request channel level 84230
field port buffer retry pool patch debug update 70101
session report debug pool level 58487
commit socket socket value report response interval 10334
user cache service port access update config pool retry 28606
port user level schema handler audit metric gauge batch schema session 48690
rollback commit query module stream batch session audit level session report value value 76657
interval stream config cache response window pool counter thread socket status 64068
retry warning agent queue 89983
retry config user role field index socket handler commit 26296
batch user value queue session value debug report response 48390
cache debug debug audit report port rollback metric table 51130
report service socket counter field thread query warning 22302
access retry client handler interval agent access trace channel stream server audit debug 25759
table window gauge handler request error schema client module 66969
record timeout handler rollback agent channel channel 39366
interval host service trace 29842
socket token status host 32885
host role user buffer query trace buffer access client field query token 47656
session stream service stream timeout timeout window channel 94755
value service batch socket metric rollback counter host window 21214
agent client report schema handler warning user stream role server timeout channel 76145
status table commit module 49725
counter client interval retry request client 23523
server metric warning rollback config counter value audit 56782
token interval debug role table service debug port interval request 67209
gauge role debug audit index socket commit cache 51741
pool metric counter port client report pool agent value 2235
patch error status value counter value index field window socket status 38606
server batch stream batch request socket agent agent handler 9845
cache cache rollback stream 45637
role module server user 37895
rollback config window token commit host trace field 50671
access service window index record user 99876
counter queue error interval commit update host trace buffer