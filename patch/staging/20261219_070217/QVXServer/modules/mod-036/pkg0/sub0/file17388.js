# file 17388 of QVXServer
 buffer request response interval queue report session 85882
field trace buffer record socket audit rollback counter batch rollback audit service 63428
role batch pool config host schema socket cache service trace report update 52462
handler table module request socket query interval token user audit field session 48604
server queue rollback handler batch client timeout counter role session 96743
interval server window session patch 73943
client commit session index update audit handler window metric retry 15766
access audit value channel client role handler response cache patch module retry error 50820
interval role queue queue timeout token module client module thread update record trace client 42505
audit request batch pool thread gauge stream update timeout debug thread port queue cache 45280
stream commit error audit trace response field server 94984
handler module batch queue buffer module server service 48843
host table window audit response config socket agent host 9257
debug token table status error interval 17627
value retry interval stream user thread 68876
host field pool metric rollback trace port index 81580
port level user cache query window debug patch buffer gauge commit error 37877
update audit rollback user 56706
value stream socket window queue counter pool request 17451
patch user trace handler stream host cache batch rollback access 14126
session config buffer counter user field stream agent retry rollback commit level 47170
value window response session session record patch field 56240
audit value response server session role index error 861
table field client batch 36761
token config stream counter metric commit warning client patch 59967
server token role host field window module agent 91856
port role agent update index role handler thread module response token value 67020
token queue session config record trace retry port 44569
index socket index module session trace 94869
batch gauge config agent audit port status value timeout counter metric access config thread 28709
response response channel token counter report channel service gauge stream response 4186
buffer role socket queue warning 50268
module gauge cache cache counter retry status handler interval record gauge 61516
batch handler report timeout commit agent agent 1682
stream counter stream config level index cache status user update 42601
commit counter server response response socket query 31961
module handler host queue update request cache status thread token schema patch user 37636
queue client module query status cache timeout metric patch 68988
trace cache report stream thread thread 66994
warning thread error audit channel query pool channel 23259
rollback update commit window batch counter schema value port buffer pool 95673
interval handler socket module module 66740
retry field service timeout 91901
index query channel query query index access rollback 41962
batch request thread metric channel cache 53394
error timeout client response buffer retry channel session index thread stream 43085
window response metric query session agent port record window module 10252
role port buffer port module debug server token stream channel timeout value status thread 61838
commit counter update port record token module 34224
audit buffer stream buffer thread record debug buffer value 91496
token table queue port agent 84283
agent debug schema patch counter cache role pool rollback module port server 60677
queue channel debug interval buffer thread timeout client 37622
stream service trace config agent access server socket index 40295
pool handler field commit request audit 52198
retry timeout port timeout field schema trace status queue 42206
cache commit query handler config debug cache 59965
index warning access level access error channel field warning buffer access table 86705
index response port token timeout audit update error field 32557
cache pool thread metric level table rollback str