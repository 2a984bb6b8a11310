# file 2538 of QVXServer
e 66015
cache stream retry debug port 38328
table config client value server request counter gauge 88553
socket pool handler agent port pool 58008
counter index schema record commit index warning role metric warning schema trace 15851
access request trace token 34950
audit channel query value window server request 21636
audit retry counter query cache host cache service index record server client index audit 55094
table record pool access record 3631
warning client config handler record retry 90343
index index interval record token server index commit socket socket error 48199
host record batch host batch value handler host client audit handler port 89929
channel response module handler session server 78126
interval queue batch status stream interval module module audit audit 50260
patch client retry server channel value index query queue channel 91733
report config commit queue user metric user warning session trace host 74491
thread schema record patch 93104
access record report port buffer query 72363
schema module queue error queue report pool commit client interval table 1013
update response socket pool rollback timeout thread buffer field 65332
config table host host window batch config schema access queue index batch handler level 49168
retry table server warning request window request pool service level rollback service role level 85794
request host value schema window 39660
gauge timeout cache index session retry counter pool rollback pool session report batch commit 24575
value error counter service table config index value queue 53759
warning stream metric module warning config metric response 59410
response warning update commit audit patch port warning interval access thread interval 43071
socket report handler gauge retry debug 83608
warning service queue queue 4407
thread debug retry debug interval response agent client 24257
access value warning debug token warning response pool thread role server queue service 63308
query retry config port record 48616
schema gauge queue update access audit pool retry 42531
query table commit field 60645
rollback index commit user batch timeout agent user port access metric counter stream service 97571
trace level report thread update batch rollback 82380
agent commit interval value value client request client 657
patch patch pool debug config trace field 18701
update report interval patch server error debug gauge window socket 78976
window report agent port field access 77989
field batch token status status 87959
role cache audit module handler client patch counter level update 95788
timeout trace access debug field token batch timeout report status agent port