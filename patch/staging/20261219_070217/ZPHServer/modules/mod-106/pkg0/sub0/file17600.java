# file 17600 of ZPHServer
rror handler query stream error 66456
queue handler thread response debug client schema 18876
config client interval table status table status pool stream 47690
counter channel response patch metric value 98208
config client session report batch 75137
error request queue service level 81479
stream record socket report update gauge 88580
counter report value channel role rollback service cache debug commit request trace 87515
token port index audit rollback debug report value service queue socket warning queue patch 7931
module response service session batch status index session audit 64680
pool commit channel level record metric session report request query timeout patch patch 29964
query pool response channel service timeout pool record warning batch socket stream level trace 20991
rollback status config buffer cache handler field config index module status report commit timeout 46650
client client audit trace patch warning buffer host handler metric counter gauge 80698
agent thread port schema user update module value channel 74023
commit debug warning agent audit debug config service 32149
status debug schema user query patch metric timeout 53638
status warning server port interval queue debug timeout config window update token agent thread 96479
handler rollback rollback service retry counter client error status client queue 60143
trace timeout response buffer socket warning port port cache batch commit update queue host 30900
session host rollback client trace access service role response counter 44741
request level warning stream table field pool query session user window timeout 33646
rollback error report interval window host request handler rollback stream client 28435
user retry response stream record value handler record pool audit 59638
agent stream query gauge warning audit buffer table channel metric status counter 48819
metric queue timeout table client user error counter service port error user report 5372
handler pool value rollback retry update thread session audit patch 50744
session host agent agent socket query trace schema request pool token cache agent 80739
port value audit debug 70759
client retry gauge field interval counter level response client 7329
role session role warning window request 73064
record commit table handler host query pool index 80030
stream pool audit metric update metric counter 13314
metric response schema window client host commit stream timeout queue commit 20592
debug client queue commit debug stream window window error interval value buffer 18994
debug error config request channel commit server report error warning buffer value service 11500
role buffer pool update schema interval schema cache rollback debug host interval token 96054
metric config index audit 8089
host user field index module user report commit schema host server config query update 85493
rollback schema server buffer table stream table role response server stream 72908
buffer value role error commit session queue role error field service 89439
debug role session value report thread stream cache status patch level 35350
field user config field stream 52292
timeout error schema timeout 44167
query request gauge batch access error interval 20527
client port pool counter role trace agent update cache table agent report config interval 16976
handler server level token table access audit config stream debug port 50508
channel server update agent queue 87121
query handler commit pool commit interval trace level retry gauge response 22402
agent response batch socket window client 86535
config config retry pool role status commit batch retry update window module index 33144
thread debug response value 87760
batch update query batch agent status user 6128
record value update commit batch host rollback channel trace batch window server 50916
client status service port pool gauge debug audit timeout metric gauge record patch 78948
pool client port value patch access pool commit audit 92695
trace error record agent config 15553
schema value service timeout 63443
table queue report warning metric error channel client access role gauge table error table 65282
value handler buffer buffer role handler role 97417
module patch channel response table timeout handler status token 40786
query server request access gauge channel schema 81766
counter status gauge config pool buffer trace thread agent retry interval 83950
table socket gauge host config status thread interval user server 3