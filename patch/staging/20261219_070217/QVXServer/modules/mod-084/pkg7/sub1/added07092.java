# file 7092 of QVXServer
esponse patch port field index metric response thread 46941
value handler gauge queue metric client 12575
batch commit query role server server retry 13699
host service patch audit patch schema gauge host table 35084
level rollback queue value level config server 52585
value thread session interval port window role socket stream batch patch client role 15023
value socket query socket port field socket update cache token debug handler index request 82285
rollback warning query schema field timeout host schema batch interval field timeout value 76221
trace update request client timeout client schema window queue handler user response port gauge 75475
trace server pool channel response timeout buffer retry role window queue record 19310
request schema session server batch request table debug handler level index index gauge 20979
response service role debug 61176
field timeout patch access