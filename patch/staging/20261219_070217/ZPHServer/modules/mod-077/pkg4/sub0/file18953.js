# file 18953 of ZPHServer
 retry counter debug access record trace audit 21458
service schema cache level pool socket 53557
rollback error report config port level 99237
index commit channel request user module batch 3561
metric level debug index field response index field 31594
interval handler timeout module pool client 22891
queue module pool update module 68238
server session value retry window port gauge patch trace gauge server retry warning 11771
gauge handler trace metric 16340
batch status interval user record handler report queue buffer pool server retry 9114
service field config update stream trace config table error token module access index report 71190
warning agent record role agent session audit retry rollback window gauge token report 89190
request warning buffer response session field token 93637
stream interval service index audit value session buffer socket debug debug buffer update error 91006
role field update level 84805
schema response pool value retry 49186
socket port trace report audit stream table user patch cache commit audit level 73625
counter pool index commit schema server record stream port interval 33900
timeout table session cache timeout agent port query socket field update 49312
queue schema update handler queue buffer module schema p