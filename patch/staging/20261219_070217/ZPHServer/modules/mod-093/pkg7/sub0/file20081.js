# file 20081 of ZPHServer
00
client debug status timeout request gauge level commit gauge 69194
counter buffer request module stream table request table role 42404
index token status session value window token 87593
metric config error stream trace handler rollback 28205
cache thread debug host 83599
schema audit access query report query response channel status channel 86538
server access config module audit trace 21267
module response index server status counter config 86766
update report host socket socket warning update config batch 63005
update pool server stream record query session user query update 98227
response stream session timeout queue 37341
token host service cache query cache request commit timeout pool trace server query 99532
agent role p