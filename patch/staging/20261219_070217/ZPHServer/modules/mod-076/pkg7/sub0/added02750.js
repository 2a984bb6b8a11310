# file 2750 of ZPHServer
e 47100
window response warning counter user warning error socket service cache debug 94285
session thread agent schema buffer 42935
server channel thread counter rollback user token interval schema update timeout access agent 6424
request config gauge host service role session pool module interval value interval counter gauge 14341
metric thread request error queue host queue 17529
user module retry port field report rollback server pool stream window port 13276
agent index value session audit window window index metric request stream report report record 32518
update agent access index 62492
counter thread warning batch timeout thread 81630
module user socket access gauge stream interval queue update error 46218
interval request agent counter table access 99287
request pool level schema stream timeout response channel port config window channel retry 94555
client update timeout handler index handler queue value role host buffer audit role 16458
window service cache warning metric interval buffer debug commit access 36670
buffer host level handler status table 45329
client config access level queue 96824
module session counter buffer field 64882
record user socket status 79420
thread patch buffer host debug 22564
module session report schema 45442
server timeout counter token thread query pool update service module level status module 65653
queue queue commit cache 14216
warning window commit config response 88732
index timeout thread config gauge audit socket module patch buffer config channel queue record 63322
service server handler stream response index debug 90445
record handler error token pool error host agent 43472
index service timeout cache value cache gauge server query query table access 96944
response warning port table index warning table server service metric report role 66318
update channel response interval counter 32846
role session field handler update status thread trace audit service 70937
retry socket interval query value stream 11236
channel server agent role counter role user update queue cache table error port rollback 39485
report status value table host 85802
socket queue gauge role window thread record socket 48295
gauge update index index interval interval window token 25811
host warning window user request rollback record buffer error thread pool config window gauge 6430
query audit retry timeout module token 67264
timeout pool user update 59526
buffer warning error port channel rollback record 17173
com