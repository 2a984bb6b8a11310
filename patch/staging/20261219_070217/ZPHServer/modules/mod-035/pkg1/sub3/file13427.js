# file 13427 of ZPHServer
er socket 50286
metric host queue warning value counter 45464
handler buffer commit retry index level socket response cache 4899
pool metric session batch host port user request server server table role 28129
access trace metric timeout 16702
gauge retry status record user 17135
pool batch retry error record 28389
client channel cache error module channel session thread module metric 19875
pool warning warning counter timeout request token 8554
table config schema service user cache trace response socket field rollback request response 93096
queue host request status port rollback field window field table queue buffer 88509
query report trace response cache patch commit patch table warning stream retry 86933
response table sche