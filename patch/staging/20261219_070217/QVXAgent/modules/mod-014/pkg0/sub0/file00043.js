# file 43 of QVXAgent
stream table user patch cache commit audit level 73625
counter pool index commit schema server record stream port interval 33900
timeout table session cache timeout agent port query socket field update 49312
queue schema update handler queue buffer module schema pool patch level update 21065
host patch pool warning timeout trace audit field patch 939
index patch audit module table schema level config commit 48339
timeout schema module session batch request 20373
trace token record interval handler table service timeout service buffer 26420
query record record update warning commit warning table 34367
status error pool channel access counter a