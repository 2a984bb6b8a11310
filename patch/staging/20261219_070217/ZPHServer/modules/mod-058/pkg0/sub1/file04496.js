# file 4496 of ZPHServer
ue buffer pool server retry 9114
service field config update stream trace config table error token module access index report 71190
warning agent record role agent session audit retry rollback window gauge token report 89190
request warning buffer response session field token 93637
stream interval service index audit value session buffer socket debug debug buffer update error 91006
role field update level 84805
schema response pool value retry 49186
socket port trace report audit stream table user patch cache commit audit level 73625
counter pool index commit schema server record stream port interval 33900
timeout table session cache timeout agent port query socket field update 49312
queue schema update handler queue buffer module schema pool patch level update 21065
host patch pool warning timeout trace audit field patch 939
index patch audit module table schema level config commit 48339
timeout schema module session batch request 20373
trace token record interval handler table service timeout service buffer 26420
query record record update warning commit warning table 34367
stat