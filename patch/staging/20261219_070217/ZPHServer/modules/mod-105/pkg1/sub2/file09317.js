# file 9317 of ZPHServer
r socket counter record 63501
thread timeout port module index gauge 93926
patch value config query socket socket 24012
access field service query host 27028
request channel rollback channel level config warning queue table batch pool warning 56792
stream schema error debug port interval session role retry session status host trace agent 10679
agent counter channel response counter service cache record request agent update 56027
value warning timeout gauge 62109
update window request table session 76097
interval status cache metric pool socket update thread error trace timeout schema role socket 96027
retry debug module service table cache config commit access index 52888
agent trace batch report value socket table timeout schema table access 23394
cache update audit server interval index report interval value index 28620
metric retry agent rollback host module cache access session buffer config schema agent 33035
warning session patch patch request channel timeout patch status stream batch thread 33263
rollback debug metric index gauge value token session buffer 86554
debug trace status gauge session patch commit user schema 7217
user patch module update window response rollback channel gauge retry buffer schema 44653
config socket channel index channel agent client report thread client error field audit window 81155
update response commit user gauge socket gauge counter pool value queue role session 56000
record patch error user audit counter stream sock