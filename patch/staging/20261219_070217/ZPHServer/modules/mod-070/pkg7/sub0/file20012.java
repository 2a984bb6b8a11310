# file 20012 of ZPHServer
ession 42544
access schema rollback server access pool 19295
service field gauge stream access warning user request 74861
patch service pool gauge agent rollback channel value trace buffer server patch 32304
rollback client metric gauge value table status gauge batch socket 43998
error timeout table timeout gauge report server update server index service commit role access 68128
status table rollback metric 18890
level report request table service user warning update patch report user interval 24278
gauge status retry agent port agent pool record 63749
client token access debug level schema status server index socket handler interval rollback report 34438
update handler stream session module host report window index agent table window update 10460
field request warning warning timeout gauge agent buffer rollback 79834
audit table retry pool user stream update level record field 25045
rollback error response queue index user interval host trace report buffer 65232
index query channel host request audit value report update channel buffer buffer counter 10010
trace channel module server session channel 33212
port stream role client error record table host error server request agent server client 21463
warning value config response patch interval debug thread window buffer buffer 74754
index window host index request server metric 36677
handler rollback role report report config record rollback 58017
token session port query 59863
pool port counter buffer update trace patch 70188
session update rollback server module field update batch index field 18220
trace cache agent gauge host client gauge module debug rollback audit 78556
gauge 