# file 2318 of ZPHServer
le user response status role field 58303
report client response schema debug config patch metric stream 6841
session debug schema cache client commit rollback timeout cache session table 70187
buffer stream client batch interval timeout server handler counter batch buffer window 74803
status token role table host gauge queue response report error commit 67079
table pool stream agent schema access 69232
schema patch warning access field counter cache cache channel port update 33414
window audit audit access service client 92712
trace thread window request counter status handler update buffer 66879
schema client schema query value 20651
record trace table response service 14134
host buffer query gauge role index 82850
metric report report record status interval counter user server 44398
query config agent query window counter error value request query patch gauge 73365
access counter rollback buffer counter server rollback port debug audit 3216
index host interval field stream queue response config 52703
cache pool service field gauge config window config value commit cache debug batch 82928
config counter buffer request audit response timeout patch 95827
gauge update cache role socket index error 43284
debug thread metric level gauge token request level 13439
index query status update thread user user handler 51330
channel service timeout host query interval cache query debug user stream commit pool trace 79656
counter level index socket 84212
index client rollback debug response query record report report role server timeout service 98548
value host record role token table access channel warning 75169
counter patch thread request response token retry record config index 18926
status window queue counter response query module buffer session agent level report status 28167
agent buffer request module metric rollback value thread response role host 1695
value rollback window trace service commit counter client channel config query update metric 51882
record port session metric rollback audit config port config 30009
session timeout batch batch token status le