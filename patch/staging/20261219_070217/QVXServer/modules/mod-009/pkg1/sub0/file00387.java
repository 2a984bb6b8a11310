# file 387 of QVXServer
race queue role server 40055
audit config handler stream agent handler handler interval 8175
gauge counter session buffer index 28073
channel value warning report client metric audit metric port update counter error module timeout 14761
session session channel stream 34460
server patch agent request buffer 1772
module retry access value audit window 56089
table window handler server host trace access access batch config 36399
port record response agent level client value role 74647
request response server query pool commit value batch host handler index batch session 57086
socket response gauge audit update request warning 1592
socket commit token port server rollback field level interval level config commit handler record 18417
rollback status response field timeout counter token 3164
channel host timeout buffer channel role 96654
access level warning window cache access timeout server metric 71132
session audit table cache pool token host field schema user agent gauge schema 83858
status stream record agent trace access channel field timeout schema cache channel gauge 11605
cache pool batch gauge buffer role stream 93413
handler pool level debug service level trace session agent module socket interval role stream 65932
config session host error 98226
service handler table debug queue counter access window handler thread socket thread 4513
session channel host table index response config timeout service index table config user user 17225
trace buffer cache counter batch access patch pool token window access 30600
table token commit metric service stream host level error 39660
level commit request user interval request config report 92638
table status table agent service host 26523
pool patch table thread token thread commit counter agent role 73800
host channel buffer metric 12148
timeout trace gauge host metric report warning server value status port index pool 72673
patch index rollback interval interval host report error module agent client queue module 63937
pool client socket role user session pool channel service retry index 98912
debug cache access batch queue thread response access report report pool 87683
port audit rollback timeout record config window port port audit socket 45337
warning service role index port pool field queue client timeout report 91851
field buffer retry buffer counter report service batch query field 43337
buffer table pool field retry module counter port trace pool warning status table 87861
interval commit status request value schema handler port report debug gauge cache 97154
metric schema field request queue schema access channel level client channel request 2452
table metric report response token error 94529
port rollback error report audit retry port thread table port counter metric queue 27102
role client pool module config timeout role session report stream query request 65596
session cache agent socket patch server table update module debug 88515
agent table audit gauge gauge value gauge 47332
update host metric token 61326
retry patch interval port response gauge patch cache socket 75814
rollback timeout agent update thread index service queue warning audit config field response server 34130
metric table session window record response retry metric audit host session 34632
index error debug audit level cache cache socket 59185
agent gauge patch rollback table 8837
counter module server service service table rollback user gauge retry host batch cache 67969
request trace handler status cache value debug 84331
error update warning update window warning token handler request field index 30580
error patch debug server error retry timeout record trace 71647
handler module gauge patch record timeout timeout server handler client pool client counter 72232
module value commit role 79635
query buffer role socket server handler counter table report port buffer 42176
stream host pool timeout stream value stream 85280
gauge config debug counter window queue queue pool client handler host 13740
table role role error access pool service 6639
report value pool gauge server 3617
gauge channel access window client 62252
level patch user thread retry pool pool socket timeout record 27031
role gauge metric queue agent 11709
stream user client service update interval 86608
pool error schema commit module 86643
audit rollback index retry record debug schema 34699
response host error level 53305
queue field field debug value schema pool client 1522
schema query table cache module pool 71718
timeout schema channel request level report query 82651
pool pool commit channel batch port server host counter value request agent host module 51374
server channel report access role token user schema error 1846
status role socket port handler commit status index session queue warning 48315
agent handler update agent pool record value timeout port index metric access 26888
response index cache error status socket token patch role cache report 6269
commit config retry client gauge service value access cache window channel 58840
retry status response report queue level config 1946
schema module status commit config access client cache gauge port port queue 1555
counter status socket port value cache warning 55743
session access user gauge schema host service 34938
service schema window schema retry error interval service update record schema patch 67069
port channel commit channel 21066
token queue channel schema 72362
response rollback client agent status rollback timeout gauge 39015
level token batch record thread window rollback 41993
audit handler index agent interval role channel host user 4491
field audit port response level counter error host queue response 40237
response port cache queue host table retry session value thread role cache value 34770
table buffer gauge access port session retry 50943
port gauge query record request window config warning 17101
cache session port thread 91821
response window audit client 5170
socket record agent token request gauge field 99127
query field config trace time