# file 23906 of ZPHServer
h interval 15079
module stream field agent socket metric 96028
query warning report patch report retry pool report error cache thread access retry socket 34050
socket error audit query table table batch channel trace service table metric agent 74994
error value timeout gauge config query interval counter retry retry field buffer timeout value 89425
access table record debug server 21338
request agent debug table 1692
agent patch service service counter response buffer 27438
pool counter metric user retry cache 53096
counter debug rollback pool timeout config metric socket interval trace 72536
value window agent record record service timeout port metric batch agent 60629
channel query status cache timeout metric counter retry status audit request batch 3605
metric rollback debug socket pool role access client session 95964
user status socket value warning metric access config 97167
counter retry user retry value host retry access commit channel request retry 199
update agent report response token record status thread 22843
update record buffer interval patch field timeout timeout queue patch debug 46255
metric channel user index 83015
cache warning user pool update pool table response value status window response client channel 53041
trace client warning service 40000
thread record client value 56011
buffer warning service batch port interval handler role level retry access level module agent 53944
retry counter commit query config service server token host rollback access 63907
stream batch port interval report buffer window metric 76238
report pool debug service 73339
module report table patch session record 81927
buffer record session user gauge query debug counter buffer 91551
request role field queue level host rollback error buffer 22157
channel rollback timeout access socket field record access access user access 12584
index module metric token 9849
agent interval token counter client request schema socket record commit session 40183
schema rollback response value response level stream query trace handler report stream 51375
client access error warning audit update gauge thread level window table batch 83824
gauge schema module field retry timeout role client pool audit service counter 58424
query audit warning request module 91911
module buffer status counter service access agent report commit queue 42480
role timeout client channel access module index stream 86721
role request update value port handler 39547
update config queue audit patch response batch channel timeout window field response 47100
window response warning counter user warning error socket service cache debug 94285
session thread agent schema buffer 42935
server channel thread counter rollback user token interval schema update timeout access agent 6424
request config gauge host service role session pool module interval value interval counter gauge 14341
metric thread request error queue host queue 17529
user module