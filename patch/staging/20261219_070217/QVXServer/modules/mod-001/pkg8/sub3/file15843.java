# file 15843 of QVXServer
cess session service interval batch access metric buffer 89596
queue value status response error gauge client timeout interval buffer response query 12620
client interval batch thread pool client query server service agent level socket debug 47253
socket status update token request agent gauge client debug window 78251
buffer retry queue thread query audit module schema session agent rollback channel commit index 72146
interval field response trace token client channel port record debug 60259
access config agent request record 15144
debug host retry record error audit commit response batch 2858
report role service response patch error status counter metric gauge 88987
config batch cache client request config value config level patch record record handler 77650
module module audit index value interval client 13292
request trace counter response warning field access table table level socket role port response 38240
record trace agent pool server response report buffer table thread role retry trace queue 33329
session user role client 51494
user index patch update role error stream port stream module interval retry 91178
channel socket report commit server batch report 16593
counter index audit metric client metric report patch index stream service 89773
access counter patch update 22045
commit commit index access cache index 41018
value request config token role schema response module server channel response port audit 52140
handler level patch token warning module module cache patch role 26983
table port buffer interval stream report gauge patch 47211
rollback buffer client stream pool 19584
table commit metric service debug access 5906
access warning rollback schema patch batch field level response update port channel token record 98562
metric update audit rollback 61196
role client port buffer response counter rollback stream module module module interval service 44976
metric counter index cache status 21168
queue warning schema batch session response index user level client interval host client 44588
token service config agent rollback commit window host 75585
audit report gauge table window response socket cache error token 97988
pool stream host level 98448
update value schema batch host module counter channel commit module 20618
stream gauge value patch field host debug field buffer response update 97402
handler field counter session stream queue server queue interval update index queue metric config 35962
schema index query session access warning index counter record token 74157
update config report response 77444
token agent commit table server query service response channel channel warning channel module host 705
trace stream client record batch 61990
report server metric commit error retry handler server report batch table server timeout 64776
field handler pool buffer retry rollback level channel trace 12139
socket value request audit audit role channel host error access con