# file 6481 of QVXAgent
read thread response 59429
config response server channel table queue window session agent query 8195
warning table host warning queue value patch 88476
client server counter retry token user session 17135
pool server session pool token retry field channel rollback schema 358
patch server socket queue patch service report update response agent 14559
host index report access role access commit 66456
agent stream port client level schema error window audit 27962
thread port handler config schema patch 96094
socket gauge agent timeout 17347
socket counter timeout service field gauge record error 45745
query status token client host query debug port pool timeout stream cache batch status 41708
service report rollback report update status request 19545
role cache trace server schema channel audit field 23634
buffer table handler trace gauge error metric gauge table index queue 44660
session config record port 13877
module debug debug trace status debug handler cache audit status socket gauge query error 52743
index queue stream token pool error record res