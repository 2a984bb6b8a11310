# file 13829 of ZPHServer
g rollback index commit commit update channel report value buffer 91050
audit commit window cache batch metric module user service 54946
rollback user interval gauge 66582
token server request status session audit 75337
response timeout service metric 95974
token client field interval client session server role response interval field 77739
debug level commit user status warning 83569
report audit role request gauge metric server update value 7173
warning port socket commit port retry gauge response config client 42330
retry buffer audit module schema agent audit handler session buffer gauge pool 68835
index stream stream patch agent patch access queue service schema commit stream audit agent 39997
handler value commit audit window request metric commit channel role access timeout response handler 28124
error request service pool cache buffer 66201
token channel error port commit report trace agent 97062
rollback schema debug user host socket config level index audit request token response role 73973
index gauge rollback socket commit stream 24550
window level value user agent field value field client socket schema retry 52967
rollback trace status window retry error table user query 68494
request thread client field trace metric channel value level agent 95220
service level field field record pool 8327
access socket batch window module query batch handler batch 88292
queue user window response token audit 7800
host queue record level rollback host thread schema 4724
stream update level commit stream 33256
queue commit index config error record access module service 22057
handler metric counter record audit config query buffer query pool rollback 89134
client level metric rollback request rollback user request channel trace level client 84680
error debug update host metric response channel window agent session value rollback 65242
timeout error request buffer gauge 85103
access index audit patch 4016
session stream patch pool access port counter value status interval port commit 30052
index record buffer interval config agent 76187
commit service schema session response access gauge agent interval role value queue user metric 93011
channel thread user field window config 86247
field trace pool table error server response report value warning module gauge counter status 71495
interval schema host error agent rollback request rollback interval commit config retry 7069
debug counter client table socket response channel patch queue host table cache 32488
commit window status batch 42454
server rollback module request counter agent window 70945
commit socket queue session handler user stream role thread thread 8280
socket schema service patch warning status table 92360
response status role timeout socket interval update counter stream port debug query user 51818
stream agent field patch token service gauge update interval port 47773
host session request interval role interval pool client queue cache update trace session 24866
handler commit retry client response counter window record role 43980
buffer trace handler token client 19273
pool schema stream role server debug metric client record access socket debug module 30539
host service service request retry error port 70813
index field error agent service client field stream service access access 91779
batch request access interval service 30356
update error host window channel retry agent window error server query 86087
window batch schema buffer field pool report report batch agent thread audit role 35915
value access batch status trace agent server error user retry patch error 75698
warning service stream audit patch buffer queue trace agent cache table update 52226
metric schema index host retry buffer field host request error counter queue retry window 51894
cache warning cache record record query response thread 3078
timeout update response commit trace 71294
table record query user request 14949
error port warning table queue config report schema error field access 79127
client level session table retry timeout role host socket commit patch audit stream 71143
cache rollback warnin