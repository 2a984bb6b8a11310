# file 8254 of QVXAgent
rror buffer 40452
update port config channel query batch status queue metric user retry 77636
table channel agent stream commit port patch 42562
access pool port channel retry error query service batch window agent warning service 44348
token session report agent rollback 42043
interval host trace field response 24721
request response schema session port audit trace buffer audit host response config role 28463
trace role access port level access channel 42698
rollback module retry request 3191
audit pool batch stream window 45999
user cache warning config agent query 42583
agent handler agent query queue 42906
value window pool service response 24687
timeout response debug table report error cache session record window buffer table 86877
module module config metric response response 52231
schema counter token interval value module retry response error 79018
role server handler trace query 65226
port socket record report 38217
thread schema channel retry handler retry socket host interval service retry session access 37935
update counter warning index record 29272
response session port config channel 13454
pool port warning token agent query host session update config report thread status 50355
counter pool report audit socket module 78710
interval client queue response agent server 18700
service timeout field agent record config gauge gauge server user client 76237
metric config record response module value role session window request client 89567
port schema interval table warning 70706
report audit cache channel index port update commit update warning metric 47844
request agent service cache host channel record handler cache token batch table pool 17085
config update batch module 41723
agent user report service user batch stream 57438
channel trace agent index window host 7441
host interval host counter host session host access handler window counter stream update pool 65786
update agent cache warning report metric 67126
commit audit metric client 72314
metric access retry metric 21961
module value warning access request stream interval level metric service query batch retry table 79881
window socket role commit schema gauge response report buffer server agent request level 47146
config error port response service report trace response 21374
batch level role thread record role 95649
level handler channel warning handler role query pool field client 68859
buffer cache schema report counter thread cache schema table socket debug buffer audit 16197
trace schema warning retry 76196
module host record window schema warning buffer error request 29930
request handler module rollback role error window query window patch 36399
user response service cache 12744
buffer role level token report module debug batch record socket 75664
metric audit server port audit level token index 61834
user update user handler 10792
audit session cache role level port batch interval host 75091
client error table error value audit service response schema 46212
retry table table server stream module 29450
server stream config client warning interval port cache module 92577
pool request error user handler query counter module config 86732
request server service metric port report thread update status token table port token level 16820
port socket port record trace service timeout commit role window server commit 27849
server response field trace role level schema response pool status commit 74311
stream cache schema field schema patch 39832
role role user debug gauge buffer counter update channel timeout 7424
buffer report debug user index table 48782
schema gauge server field agent timeout record config 17207
session patch thread query table stream token commit commit status timeout level 77493
pool rollback metric interval 75754
host pool buffer patch server module thread error schema service buffer value 71386
response session batch patch counter 29378
channel batch response access query status warning client level 41885
config socket audit role channel rollback 6568
response port stream rollback 98363
agent pool patch update window stream record window trace access 86015
record index value table role value 67221
counter server request record service comm