# file 10963 of QVXAgent
cord 67636
role response report timeout pool level patch 16132
counter client host counter port buffer timeout commit rollback gauge level table audit update 35133
status channel value session 239
buffer table stream client service interval 53397
server record user pool schema queue interval commit 87632
error pool user session window module timeout field thread report response warning 89787
port handler handler index timeout stream trace queue token level counter record user agent 90901
value patch token service config service module host field 32045
status status channel status module metric agent session handler value audit host trace record 43755
batch metric interval thread error metric timeout debug config batch client timeout 79151
token batch role access audit table 