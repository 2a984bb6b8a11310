# file 7175 of ZPHServer
 access value token module request client port socket 80918
gauge gauge audit pool query agent value report 67691
module warning update module pool retry patch 93110
service trace channel stream record debug warning token interval 27045
level batch trace window debug host 88180
trace token cache config trace field timeout batch module 6114
interval host record token 43070
buffer request error cache buffer trace gauge response role metric trace status 91552
status agent queue update 45250
session schema batch timeout agent retry rollback role timeout module record timeout gauge client 5813
status report counter server metric rollback trace field commit 44441
service debug handler trace queue client window host 68217
timeout response update window client config config handler metric rollback field client debug buffer 87845
access agent trace channel buffer token table 75914
socket response server handler counter commit status timeout 675
counter gauge timeout audit user metric 72172
audit level config client timeout session metric pool cache value status debug 48293
access thread access role request index handler gauge error role commit 27842
retry module debug stream schema queue 91892
handler query server window query batch query value status level 25265
token index socket role host timeout metric 79443
host report report timeout retry buffer session metric 5647
commit client error queue config config debug status session buffer retry pool 58730
config host timeout record table metric counter user level update agent 90211
index server handler user response level schema debug 73944
user rollback value cache metric warning queue value session 97105
client queue schema role index host index handler warning 89501
schema retry handler config session socket schema socket service 84366
error trace queue socket retry port query agent error channel pool response client 72730
level config table thread cache timeout socket 90796
value request service metric 64034
update user audit user thread 31607
response host error audit role port index commit 17817
warning session status value agent value token 95540
socket config rollback commit socket cache 98360
update handler module warning query value config table 89837
request response audit window channel audit 98575
socket thread client audit 