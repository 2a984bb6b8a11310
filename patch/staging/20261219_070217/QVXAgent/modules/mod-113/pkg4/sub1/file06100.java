# file 6100 of QVXAgent
ver level agent batch 373
stream host access host response gauge 93622
cache debug window query agent metric rollback queue channel table 59391
role audit gauge commit rollback window warning rollback config interval warning interval 86150
audit agent rollback client session field record queue warning rollback table 2451
module stream user schema rollback index cache debug patch config trace token level 25956
handler value counter handler value field error counter error request config config thread 24096
session audit query retry token timeout patch retry port queue query update 66264
status rollback socket session token thread cache thread socket timeout error report stream record 19877
module patch socket access status stream 39996
retry update trace report window metric batch timeout counter status rollback config 55246
level stream stream token record query session commit level pool 74102
config response timeout timeout channel role schema token 14751
stream client table buffer schema handler module retry socket trace table 65295
client table session status trace token error buffer pool index counter batch timeout 33758
channel buffer schema status index 53483
gauge value rollback channel session service interval patch user 49535
record retry service access buffer retry server audit audit channel access retry field client 59358
host query interval service 76665
update rollback batch warning service service cache gauge record batch pool 9828
config batch queue update 96590
patch port status port role 21079
handler cache retry commit port response status retry rollback 75