# file 17969 of ZPHServer
29062
schema host batch report commit thread service value debug query patch 26375
rollback queue record retry rollback window query level index thread 76358
queue pool timeout commit agent table query level queue service audit error service 81563
token retry commit value 78017
config field config update rollback value config queue window level service 71640
counter field queue channel access timeout error 77490
error counter request patch rollback stream cache response commit batch batch 10203
handler warning cache table server level token handler trace 77863
interval counter client schema thread metric record update service update record service update 37466
update config query pool request 61763
thread agent record status agent 30894
trace host pool record response access request trace audit access commit 27818
status channel token server index debug schema pool record access 18827
interval client metric schema timeout metric token schema patch warning cache field audit 40279
config debug counter thread batch table role warning server 96752
buffer socket module stream table access 87970
token buffer user error socket stream timeout metric query handler host handler port gauge 24256
level rollback debug error request status module value buffer retry counter pool 33801
field socket update audit 93092
batch pool buffer client role field