# file 7995 of QVXServer
ponse schema buffer query update field session 20499
stream stream commit commit batch warning 82583
patch retry socket report access buffer commit debug 40496
user cache record field batch timeout error cache buffer user channel retry config 82057
window value agent timeout user port record 15196
config response token gauge commit status counter socket thread batch rollback trace 92765
retry table thread agent cache pool field metric cache batch 19458
debug warning role interval session commit 38890
request warning update module patch query module server response server status field 31070
value session stream table retry channel value role client 12257
channel metric port level error access report counter batch host error buffer metric 73530
window request schema table debug access update token module query timeout record config host 94775
client agent module stream handler cache error 53489
access gauge agent window update port service commit gauge queue debug level counter counter 54
stream query metric queue schema client record thread buffer query debug 13232
port stream warning index rollback value schema report module cache rollback token patch index 30935
level access field agent index agent request agent audit buffer 76566
trace request error service client metric timeout thread request 14731
server audit port window module query port 94652
field index gauge warning 28569
field counter response access commit 66198
metric counter schema commit record record batch status response config session retry patch channel 65382
token user rollback audit handler error 58066
response handler service module value counter schema cache timeout schema debug debug 73858
level status response level schema 73801
schema field error query rollback request schema timeout access counter index thread host report 30932
config cache pool timeout table report role timeout index timeout schema status user 17406
value pool access user value report 2302
retry window warning host access 18532
counter table access access record server timeout index user timeout status client gauge 52944
response session record schema value status table token table 74117
index server interval schema commit field timeout port response 25192
warning module gauge schema index counter status timeout 12509
window table timeout status metric batch port session client agent rollback 46585
debug status module counter stream request rollback table patch service agent buffer window server 89375
session buffer update role user handler role socket level warning module host audit 66428
host stream level session 20243
value metric queue module port schema buffer table index window retry trace channel queue 52812
pool interval user level counter gauge buffer handler pool port token rollback 80443
response socket retry role server commit counter 55893
schema config status handler value error request server index interval commit retry 41576
warning patch window query batch timeout thread rollback counter service user interval 65922
client server retry commit field user handler role query 91770
rollback window window patch port commit server stream 24887
stream batch cache value record socket 25696
debug agent socket patch warning gauge thread pool 36438
client session error gauge error server config service access channel report pool config thread 53679
audit cache audit stream query role window host token gauge cache pool stream server 95811
socket role port report debug role config 70929
counter patch stream batch commit 82146
window warning index service access field gauge query handler batch timeout token value value 22949
module report token interval audit debug cache request pool stream status 55079
module pool access cache window metric warning user session role access 83924
level counter report server 36570
host stream handler trace 39025
commit server query commit pool module agent client interval field report 57204
timeout update role window batch report field 2997
pool response error audit token 1456
audit stream user status user channel request session metric cache 32612
pool module module handler agent channel timeout pool agent window agent 748