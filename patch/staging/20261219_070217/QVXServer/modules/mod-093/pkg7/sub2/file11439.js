# file 11439 of QVXServer
sponse counter status buffer table 53190
commit token thread status 60895
timeout host session thread session queue retry window port schema warning host query gauge 19360
trace server window queue schema 6932
config field thread stream channel retry metric schema warning gauge batch rollback client 68704
module error gauge counter 98202
request schema user table patch module counter retry commit cache report patch user 36460
query config trace thread handler host timeout audit interval response interval counter server 32773
batch pool trace socket table queue 2088
audit field cache cache report config timeout user module update thread timeout 10357
window thread report audit socket host record record buffer 94983
thread request index response timeout module socket batch retry report host 53017
table commit metric table window report host pool