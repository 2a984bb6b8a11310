# file 16092 of QVXServer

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
buffer inter