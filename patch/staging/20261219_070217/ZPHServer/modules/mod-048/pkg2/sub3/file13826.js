# file 13826 of ZPHServer
ent rollback metric queue rollback role 44407
server handler interval update table thread patch token request batch retry socket 55262
session token pool agent table role interval port audit record session role socket 72411
trace response report request agent buffer agent queue token record 62563
query warning retry server timeout warning level 48166
error level access client 63696
error host retry update debug batch access 17734
response response role request server host value thread access patch status record channel update 32383
field table user agent level module 37394
session cache counter cache pool cache cache schema audit queue 34364
access debug agent buffer cache host table request cache debug error user request request 87967
record update thread thread module field session 69301
error cache rollback config commit session role client level config status 18688
record client trace table retry warning schema module field window 65607
field thread port commit counter status gauge 29501
handler response channel report status 85493
query module config batch rollback module agent 18502
gauge channel config timeout 98841
socket queue request timeout cache client table audit schema schema gauge level index socket 87143
server role buffer buffer patch config index 28954
table timeout record commit response interval cache index service table 98340
access warning update client channel field query client handler patch record token 87434
counter session agent retry 52045
record rollback session status response 62261
pool level status interval cache 18998
role rollback user host token server stream query query 43910
batch host socket client thread session query query report commit 61251
metric warning socket retry status schema field gauge role report buffer table channel 671