# file 17219 of ZPHServer
patch buffer buffer trace audit counter metric 92865
level server metric patch 73873
cache window agent audit 88870
thread level service commit host level commit response window 31233
role config stream timeout table patch 35123
timeout buffer stream status agent response rollback warning warning server update port 55201
channel server service client level access queue buffer index query 72524
commit queue metric table metric 36985
service index request host 51227
role channel report handler debug schema port update 79092
debug table audit audit agent commit cache trace status access socket commit gauge 71046
report queue channel token trace server rollback role timeout agent 87519
socket client service gauge rollback 14229
config request rollback retry pool response counter socket thread batch cache table 18018
token table update response buffer server pool status pool 61554
error value session debug 19155
thread batch cache client config response pool record agent retry user user role 31691
batch field socket counter agent trace gauge rollback pool access error service error 14837
handler counter thread record 37933
module token config pool 13720
query service server access rollback module 45923
warning table field cache commit patch gauge 80106
record schema module request socket batch rollback batch retry value channel commit role 62794
stream access patch access user trace config buffer trace interval commit trace agent 93115
socket schema access socket metric status channel record pool 36639
pool session request field handler audit agent token config status module client server 57625
report timeout config role trace field server 82789
host field response query 11338
cache queue commit interval session table update 35523
user session token queue 9130
request request metric agent gauge cache 60077
window interval batch window service socket window patch index 91223
access handler queue error window field module port buffer pool 15057
request buffer role warning 86322
patch report buffer audit host 62964
user host pool agent 20222
status counter queue clie