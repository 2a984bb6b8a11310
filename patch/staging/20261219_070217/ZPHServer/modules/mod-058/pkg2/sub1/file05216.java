# file 5216 of ZPHServer
ing request queue response report 96754
buffer cache agent server stream schema stream server response host access 53820
queue retry client field query update trace 29300
agent retry gauge record thread buffer 50238
status module token access server 69322
queue timeout config rollback channel agent cache 74565
token handler patch host field update token request window 75341
token window update host table 23824
batch table agent agent client 85873
role service token field agent role stream index value 89400
config table update level patch thread update batch error batch 57974
socket field port request audit value agent service level session buffer level response request 3191
pool role metric socket metric record config client service stream port 13505
client field record field counter cache request field field channel 89256
record level counter pool timeout module record server agent gauge pool service schema host 72822
host window config port index 95243
commit port patch audit 44494
request retry channel queue rollback socket user 14096
channel value patch update status 76642
timeout request audit gauge schema 34237
handler update record level timeout 87182
response thread buffer module value 67747
window role index debug value host value index module window service query level 1844
query warning access metric 17832
host patch field 