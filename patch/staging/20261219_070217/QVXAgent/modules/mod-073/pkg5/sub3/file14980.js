# file 14980 of QVXAgent
sion warning module schema window client batch 81538
agent audit thread query role config debug patch audit table request 22305
commit debug role socket pool audit metric audit 80812
pool field schema stream warning timeout channel schema schema metric buffer schema config interval 22429
socket timeout role handler table retry access port report server table error status 31230
session request batch role 28822
access rollback status report table update access status level 22975
debug trace module response metric update module agent schema debug table patch counter 99515
batch service socket request server thread 69854
patch server port warning table role host status report buffer 61633
access timeout batch port thread gauge response batch schema token rollback counter 61591
timeout field server server audit warning record 21564
host server trace window 51457
response table batch report table handler access table buffer handler table pool 40257
update client table error client 50312
session service value socket 78303
request trace record port session buffer counter thread 58666
metric socket commit session timeout cache server stream module 44657
socket error trace service update debug query 75288
session cache schema handler 95156
config pool response record 26761
value port service handler counter channel role handler token role status queue 54361
request table record audit response handler batch schema port record commit user config pool 40052
gauge server batch pool report cache host channel 92385
module server counter server index query host window value config response pool trace 34146
metric trace gauge agent audit client commit index record service window query handler thread 27831
cache token timeout debug error query rollback 96713
counter host port buffer index client window handler index debug value 95571
debug cache schema gauge 45085
batch update token response module server buffer commit buffer 71687
access gauge port index rollback agent metric 92691
thread buffer stream table value queue retry table access thread 43415
level service field token batch report interval rollback queue request service audit 91875
buffer service socket field channel request warning index access client value socket 42464
token record module audit host thread 66001
batch module status table module role level status port client cache response agent 15594
handler status service report trace access client commit port commit server patch batch table 91934
record clie