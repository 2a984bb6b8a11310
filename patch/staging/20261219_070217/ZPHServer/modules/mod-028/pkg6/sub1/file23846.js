# file 23846 of ZPHServer
dler thread trace batch 41017
trace request server server request counter agent port warning config schema index 34779
user thread buffer field retry token trace record metric access query 57594
service role window batch thread thread query stream gauge counter server index 91805
warning query thread warning audit buffer host role 35637
counter role cache query user module 57498
counter batch window queue client record queue counter audit commit config commit stream 75836
user server agent channel metric report buffer buffer handler index 33647
record metric timeout error timeout user update request update error query table batch 91767
socket token socket audit retry handler report index timeout 23018
request config query level buffer window field role value token 12753
batch level error query response 78038
metric debug interval batch config host level config port update 78620
rollback response response host host client service retry level rollback token 24186
index index schema record user access interval queue cache 19541
server module token config query value service counter agent trace gauge host handler 34774
thread token pool socket token socket status record query response service counter client 45301
query cache gauge metric server user level port commit field agent audit counter agent 35183
role window timeout access handler metric warning cache token 19862
token session window status report access queue warning query response access 47736
port status config retry agent 95615
interval config warning record status index host interval field stream level 51162
record pool config service client retry access record retry counter handler channel 59942
debug metric token rollback client commit 16945
timeout client client patch role 82764
timeout client schema gauge gauge server port response role port request token handler socket 28860
socket status error config 1127
host audit audit session client thread host queue channel socket 17876
pool query pool index retry update batch counter record 76557
value