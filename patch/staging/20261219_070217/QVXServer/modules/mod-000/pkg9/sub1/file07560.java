# file 7560 of QVXServer
e timeout handler error 87000
table counter warning timeout client 75514
trace timeout queue query update cache timeout commit 71079
value handler client queue warning buffer audit counter warning rollback service value retry timeout 48597
audit user handler value pool gauge interval 22644
query error handler handler response 6752
index token response field status trace status thread buffer pool 56447
stream client host gauge config service 48433
request queue report thread session 23746
audit index role level pool 75854
token level update debug handler timeout report metric 84725
port gauge request pool session buffer batch cache update status 71938
debug rollback patch access rollback service role role retry client handler port access 89556
schema retry metric service query server record interval handler status service response queue 83335
port counter port buffer service service role gauge trace interval value 37539
token level service metric update client 60198
error channel query config access host rollback warning commit 23799
role report status error interval thread audit module stream report 63862
retry interval service metric pool field 22924
level retry cache access debug cache patch session record batch session 87276
timeout value role queue metric 21310
server channel stream thread module 30436
update error cache access 20885
value update socket cache trace config timeout buffer retry 89223
warning role stream field response cache host status socket thread debug cache 16215
user socket port counter value interval trace status config schema status status 54365
socket queue handler window batch query module 39396
agent client retry rollback field thread service field error channel thread 48475
timeout error service config stream session session access agent status port 82033
table patch trace cache 85865
retry status service service 86617
warning index trace module counter server cache session request socket request error index record 9936
value socket gauge retry stream update cache query window report gauge role access 48401
commit counter access pool trace retry interval index trace level 77372
response interval retry role table client host 16620
field socket window report session interval thread 48103
query update config retry socket role schema session window retry stream role module 37886
server queue record port response pool user timeout audit service warning schema 83743
audit retry agent index record timeout error agent schema 10108
audit retry pool audit port socket agent 8353
index metric service debug user metric module update handler update user gauge 54367
port schema commit session role thread table config user field role report request index 53656
channel thread field retry 77661
request batch user status queue field 47195
session port token value status service audit index table 17190
pool level schema level pool token thread patch warning 19374
module agent buffer update 94984
thread record request response field socket thread user query report user value 21239
batch field index stream value cache pool patch timeout field index 85992
buffer schema host field buffer client schema warning session level metric batch audit level 46358
role retry port server token retry module handler timeout queue level field 25762
handler interval pool cache request status commit metric agent 15957
record module error window audit counter response window cache user queue queue commit table 4112
response patch thread audit gauge request module status token agent rollback retry port 58143
warning patch cache client record retry warning server commit table 82709
field index user update response query batch buffer gauge access role 7067
patch host window error config debug response status session 89868
schema thread user trace rollback handler update config status 35644
gauge index rollback query debug table socket level status table patch 37419
metric debug record debug window cache status handler update status batch session metric field 66183
service server query counter record commit