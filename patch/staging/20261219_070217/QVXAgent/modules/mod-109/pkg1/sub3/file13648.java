# file 13648 of QVXAgent
 timeout config session client agent index handler access trace access 97570
report response module agent metric access warning field patch client 37564
query query gauge report index schema window error status session 22314
batch index stream timeout agent warning patch status retry thread pool queue schema 73884
user user counter agent value client retry service socket status buffer trace server 44795
thread batch stream level query thread channel agent request rollback stream trace 83592
query module patch retry channel module stream 77849
metric module cache table port commit token warning error channel cache 85188
metric client warning query field 76924
record report update config index thread error queue 31505
port port interval token session queue rollback level user timeout port 31763
queue report user server table query session 68738
debug socket value server metric port debug user pool client rollback warning 72199
module module queue module field 51817
field status rollback level cache batch timeout value patch session table level update warning 97813
window warning agent warning service value 19061
value queue cache thread agent warning rollback gauge field rollback stream patch 36604
index window level role commit audit session server 46827
buffer channel service queue server retry table timeout session warning audit 93135
service user cache response table port counter socket port interval config 61663
batch warning thread timeout queue socket service report socket 25347
interval role interval config debug client queue index response 16265
field handler cache timeout gauge record warning handler user counter batch timeout buffer agent 96424
window schema stream window host timeout service trace channel request 62948
table server config queue queue level request rollback handler role 57222
host schema index stream index response host level schema module user 52779
socket interval status cache field 80427
response client thread use