# file 3169 of QVXAgent
esponse record buffer query rollback index socket value host 4248
record request port record thread thread audit timeout report client timeout request client config 86030
channel queue patch buffer 51209
buffer index port status user access socket access trace 32693
value update response port index rollback retry 28065
cache rollback index buffer commit cache level 29358
socket request thread handler socket level commit 89739
cache stream token channel window interval handler debug session 43566
audit retry field counter 89656
audit index debug handler client 60057
response schema pool query record host module interval config pool rollback access config index 39107
config access trace record timeout 5373
session stream warning queue port handler 88319
debug patch token token session pool 81183
agent schema debug socket index queue timeout timeout retry 13284
buffer role host handler config user user socket 34927
counter retry query trace access 44838
module cache handler rollback update timeout index record timeout patch response thread warning client 36514
user response cache patch client 93730
handler channel host timeout update 40585
warning interval gauge queue trace patch value patch role cache index token gauge access 30097
response access rollback access user response response patch error agent batch batch 66968
query request rollback host status field request agent retry commit service error session 19868
batch service counter debug rollback 52223
interval stream gauge patch status session pool query socket 98467
error channel trace pool role report server 21212
role server value gauge trace request trace warning window audit interval debug audit 93736
window request host debug level audit 62002
status index counter gauge query role table 80198
schema cache table session audit field batch host patch error batch warning 37171
counter index status report cache service commit response handler cache window request 28429
report session status interval batch index client counter handler 46727
interval audit port buffer port audit thread 18794
record stream index session buffer gauge user value debug table channel stream handler field 64285
server service request gauge cache 12355
rollback token response update rollback patch port module batch record port 14287
request port port socket trace 36420
service handler queue module pool module request commit host commit config user window 64077
channel service user thread timeout report service queue retry value 39074
trace metric commit module 15289
handler interval window token record agent retry audit status audit 75977
request host agent record schema query timeout cache update service role 53895
server audit counter session service warning access status cache gauge status 23491
channel port warning host index client index 32199
field config session warning agent schema response socket session queue socket cache 49640
window status socket schema batch audit audit module server pool status session stream 82325
pool batch thread service 6233
warning timeout service host schema port user thread socket user pool service window queue 18482
report queue channel retry cache retry access access request 35491
level gauge record cache module access retry error request value gauge 56156
buffer interval server audit buffer user 32751
schema response port query channel status response window service service rollback 25574
stream cache host gauge client rollback response port access 74393
agent field socket session request 88948
report report index buffer thread pool commit commit 42075
stream client audit user ser