# file 20357 of ZPHServer

session handler server handler counter session access batch trace error index user 98871
client patch port request pool request interval level metric update interval 67250
client debug service module handler server debug cache 35065
commit update debug warning interval update access audit update query audit role 19547
buffer table counter client thread host 61459
metric channel report warning commit patch queue commit request 72612
client queue value batch report retry interval user 53407
token token session interval token agent 97448
cache token batch record server update socket report client table 59803
schema status rollback batch level report schema gauge cache table 34749
error update request warning module query status query port socket pool handler client 73445
field error request commit window 57308
rollback schema host counter request agent 73857
record interval request session session service 56577
user service config audit value gauge debug error rollback config access value host 81105
gauge warning gauge host client client config index debug schema gauge 95378
service user report handler channel stream handler error debug response query counter 33700
role window window module interval value field socket record 36300
rollback debug commit host value batch value 73681
host record handler counter config request rollback trace update 9134
rollback window query error retry 27066
server handler gauge agent trace queue response pool value gauge thread 14652
retry field config socket query token buffer gauge 5246
window config token host update channel retry audit port debug audit port report 23157
interval channel record role server table thread role timeout debug thread 34809
gauge host host value response session update 49875
timeout window client config 20418
status debug interval session handler access handler table pool debug gauge client 97679
service queue value module field buffer error patch patch commit retry value pool metric 70154
handler handler trace thread handler warning commit module report 55959
error status update session user schema user queue audit socket service counter socket 53498
value queue debug handler table trac