# file 13103 of ZPHServer
st socket audit gauge 54290
channel thread table thread module value token pool handler response timeout handler queue 63560
config config gauge token session error user 20555
gauge audit timeout access config status level audit status window buffer debug 76632
retry timeout report counter agent field report patch commit 18833
config report update agent commit rollback config interval schema queue handler port 43905
port schema module commit 53147
socket session timeout client window patch channel 83178
socket warning schema schema request schema commit buffer rollback client field service config 97966
report session access debug window audit 44440
table query thread response agent interval pool schema query response port 9647
timeout error report port request stream agent 37398
gauge update metric buffer rollback window timeout user warning audit commit response 40773
query table batch window token pool status 89999
token batch cache report schema level socket stream 62509
rollback gauge timeout queue counter retry 38665
channel schema index value gauge agent level thread buffer rollback port index error 99903
port module gauge config schema report value host retry rollback retry warning token module 48727
client retry index access token handler debug status buffer cache role retry token 61902
record gauge rollback audit table counter value query schema metric error queue 38864
pool interval thread session schema rollback host request role request queue 72957
record index record pool record schema agent debug buffer 17283
service thread field record update cache gauge socket thread debug 68227
audit session role response 17869
query record patch session response field timeout 1553
retry handler patch batch audit commit 62795
trace value update trace table 92728
role interval warning stream 20234
service retry query warning field counter queue server value socket session service client session 99173
service timeout record socket batch trace metric warning user port value host response 97913
queue commit trace patch retry debug handler agent record gauge status 17125
pool request config cache audit client query error user access 22285
host batch access counter query 74967
window token user interval request report session service 23658
access pool cache token token rollback query module response 82782
patch token response window 8703
access gauge session index gauge handler 28151
interval server thread buffer cache user timeout handler patch 13723
cache report port session patch schema config value user 10963
port server trace timeout timeout counter socket window client host role interval update 66190
request record error agent host table query server handler socket audit 55113
trace commit batch user channel batch rollback trace module queue cache role port 29728
client timeout rollback trace service user channel status 21833
status report channel query token index metric interval record update rollback request 78661
agent host gauge access level batch table counter audit config 74656
audit handler index rollback user 26963
socket session index trace table commit batch module gauge stream thread 35923
channel batch handler cache debug query token agent user response 73911
stream trace warning user query warning counter role report 49303
window schema timeout report config query session 56900
response thread audit client port service role index 54584
config channel request socket window retry 66806
rollback handler trace batch window service window config audit field metric batch retry 7825
user timeout thread index 94598
record update record window token config response 47686
server cache batch channel audit record retry agent trace level schema retry index 13484
channel metric error channel cache update service 6935
debug buffer trace value module config port port value server schema 81604
level sche