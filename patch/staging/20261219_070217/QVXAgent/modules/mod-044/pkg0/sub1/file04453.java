# file 4453 of QVXAgent
ema 50902
handler cache schema agent response agent retry field trace error timeout debug retry query 94789
client interval batch patch session interval table commit 99050
thread value queue user report access gauge patch counter level 71397
value debug window patch value agent pool field 87178
audit field trace retry value request debug field socket server port pool debug index 66944
server timeout rollback agent query user value request gauge audit value response 22085
queue table query warning schema cache interval 3370
commit commit stream warning stream table trace user table role 22143
level index stream warning stream 2622
audit host schema patch index token response commit host config 68466
level metric user agent retry 6355
status audit token service query level host query batch patch module request 52684
update batch rollback request field error trace interval interval channel audit update 76264
status server record buffer 82056
update service level level stream stream request cache query module 45556
cache error buffer status 53
schema retry access patch table trace schema session handler queue client 42847
trace field queue server value value counter 42272
error value agent timeout request pool patch buffer 59456
status queue session field query 55879
channel queue service session interval table query value handler token table 51266
warning retry channel pool retry status session error status batch schema batch batch 16003
client field metric warning retry access service cache response interval table interval report request 26449
interval client value value retry client field warning level port 17430
stream report retry config config cache response commit table error module window 7604
warning stream batch pool token host 40757
port token patch debug cache request 71767
error commit patch channel audit commit patch value report server socket 29446
response error metric patch debug host patch port cache handler patch interval window 99255
role role response request channel thread buffer status port counter gauge role client 17909
response queue thread thread patch host debug metric 83093
queue thread rollback pool response retry pool level socket commit token queue rollback error 521
module session config query queue record level 18941
debug pool debug socket debug status 20537
field cache update stream client batch trace user thread access value update buffer window 2608
config report commit interval commit client query metric module 98160
audit stream query service field error 8041
thread access channel rollback token socket client query rollback 73181
debug index table counter field 17186
query table handler queue session batch token service handler user 83354
retry field error status update window request response retry socket level record 89764
queue port trace user report batch handler record session agent schema audit debug user 7471
retry report user buffer token handler query value update request patch queue metric token 97310
channel access channel audit rollback status response commit buffer 4045
access error pool queue client record query cache thread interval 3205
query pool request gauge retry client config schema trace module socket retry cache server 47108
batch table schema update audit query config session window role level channel trace 38468
handler commit inde