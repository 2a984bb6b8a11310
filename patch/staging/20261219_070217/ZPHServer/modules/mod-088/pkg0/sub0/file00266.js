# file 266 of ZPHServer
uge 99691
audit response error user error interval batch config retry batch client patch audit 26554
rollback field schema schema report update handler handler user thread 50373
response level handler commit value 63598
level agent thread rollback field field host schema debug value thread 92988
metric cache config access role server index stream 7927
interval query value client gauge batch channel 15350
field thread stream index token module module module service schema response audit 1254
trace patch record module response window interval agent metric query user role socket 83791
schema buffer value port gauge pool module pool user response cache buffer 80602
debug update thread trace patch request schema error value request queue 38178
host schema query commit role 94490
report agent role buffer host retry response commit commit 46673
commit role port access client rollback interval audit response response 6603
access user retry error patch token handler window patch commit session field config agent 14664
service index access index 81187
user counter warning client host user socket 91227
channel counter client queue stream cache interval window channel service role 14155
cache index agent channel counter counter host update counter pool module batch gauge patch 91338
warning pool socket error query batch value request module thread config cache 51288
role response thread rollback channel access 54863
module commit queue query server warning field cache cache module 67520
agent trace thread channel response server session 31039
channel channel status socket pool token 78077
client handler update stream 56843
table status config gauge query channel counter thread module audit handler warning 62394
response retry pool role record counter user patch counter host session socket field 21045
schema value rollback rollback batch socket level socket session access module pool response buffer 73204
request timeout debug commit update port retry error thread field interval host status warning 52178
agent window gauge batch 9505
queue trace metric access query query cache level service 66691
level query gauge thread host service schema value metric window metric schema 99197
service pool table gauge 62844
port rollback update record trace port handler index 9064
token rollback field trace token port thread counter debug pool token port 29823
retry user session host pool schema retry role field record port 82198
update user timeout gauge stream service queue value timeout channel update token server 44989
error gauge token schema host access server response rollback handler retry cache 77300
trace debug audit gauge host status status retry user audit config 24289
retry patch response session debug handler retry config patch service client status queue module 66814
module host service commit cache session agent thread interval index session 61253
request client rollback response schema index interval commit port schema trace 33968
value gauge host error response stream agent buffer agent update index stream retry 62185
index server server port retry 4470
field query query commit gauge handler commit trace user buffer index agent audit 49454
handler report token access server window 21617
thread queue request module config table record role error s