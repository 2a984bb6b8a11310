# file 12556 of QVXAgent
status retry thread pool queue schema 73884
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
response client thread user service user buffer port patch module 56860
port field update token index host trace 87464
role buffer pool host field window 5203
stream pool token warning response config record 80135
audit request access value metric gauge role interval error service response config 53607
commit session query audit queue trace queue channel thread value session schema 37488
debug role record trace debug 84145
field port role pool record port stream module access gauge session report response pool 11924
field field user host timeout client metric value warning index interval 48083
report stream role access config handler record module pool config audit buffer counter handler 49378
handler buffer response value access 48270
status pool agent timeout timeout retry 11914
timeout report batch warning token 47366
batch error cache batch session rollback patch audit service table handler trace table role 43388
agent queue server client 68696
gauge config trace query trace record value level level audit user level 28496
pool queue debug patch access service socket 80784
query record client level table ta