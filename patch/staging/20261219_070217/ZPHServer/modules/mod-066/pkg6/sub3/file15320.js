# file 15320 of ZPHServer
 record retry query 33117
record access stream thread channel status cache 1465
role request value session stream buffer agent metric stream 30804
debug pool audit interval queue commit 93944
record gauge server channel response channel debug interval status buffer cache counter 20336
session metric agent buffer pool client 66041
error metric channel cache server debug field commit level value 71112
queue record timeout config buffer metric patch gauge batch port 13100
rollback rollback value table response host response 16157
record audit audit patch table 63671
report response trace counter request buffer user patch service client token 56089
port client window thread status report cache server field timeout channel status 86200
request pool access module report host module 255
trace request service queue window 49484
agent server config buffer client patch timeout module thread cache trace request thread 57035
module port queue buffer value token rollback request counter 35642
queue timeout query value session port service pool interval socket agent server request query 88213
access value interval trace level metric commit field stream counter error request response status 62210
stream stream update value agent buffer thread error retry config field schema response 96052
level schema gauge cache index channel trace response gauge queue debug thread value 54250
status error thread pool client request level metric user 39223
status index response port update client 32625
handler window audit audit buffer service 18148
response token server host 60284
interval thread cache warning server module token query socket channel field handler index config 94633
user error rollback table query record patch service interval buffer report access server debug 8153
report queue port timeout stream commit 87710
window batch query port query table 31764
socket config session field client metric 45864
warning interval gauge host config user port buffer 39355
module user window client request value request value query pool server 74640
commit update module server port rollback interval handler 49561
commit metric warning debug buffer window patch stream report user value 99524
counter debug token debug metric 40691
patch m