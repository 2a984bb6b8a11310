# file 8701 of QVXAgent
 schema warning gauge batch rollback client 68704
module error gauge counter 98202
request schema user table patch module counter retry commit cache report patch user 36460
query config trace thread handler host timeout audit interval response interval counter server 32773
batch pool trace socket table queue 2088
audit field cache cache report config timeout