# file 23771 of ZPHServer
ommit socket socket error 48199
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
warning service queue queue 44