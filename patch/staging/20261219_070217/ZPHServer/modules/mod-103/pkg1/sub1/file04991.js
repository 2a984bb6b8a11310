# file 4991 of ZPHServer
ponse record patch socket 45381
audit debug user host host batch host 24866
handler window audit update table stream stream trace module 19182
host trace stream retry debug 96726
batch interval agent stream cache session batch cache status port patch 5198
cache pool access timeout update warning patch stream server service config report 23701
server audit buffer retry query pool field token query update response audit module response 333
handler gauge rollback server role socket config 11574
query gauge service query stream debug agent 4423
batch role report index channel error config token 51347
token channel response commit counter 9539
handler user rollback role field window field warning query 43410
session status schema service report debug record report report request report audit table token 70437
session config value access access window warning 38254
metric gauge module port pool batch counter channel rollback stream commit timeout session 88582
patch port table status patch value 57958
gauge value gauge report port gauge 30650
queue level session e