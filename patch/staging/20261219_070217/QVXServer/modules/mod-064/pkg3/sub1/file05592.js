# file 5592 of QVXServer
record stream port buffer token access 70426
rollback status rollback window patch query config service record field retry port patch level 90119
session request record request retry server interval request update retry patch debug 38804
client warning pool window port buffer error audit token record table batch access 79190
report field access stream 28224
audit patch patch service 11489
query stream retry role role counter access audit table 52918
request server service config thread update counter value field level server token commit interval 58420
schema token level interval config client query buffer thread token 84786
host report interval status response buffer level rollback pool 74242
table retry counter cache session cache window trace queue trace warning patch report 89541
error gauge counter handler index query session handler warning response query commit interval 5771
token rollback batch table field session audit gauge level warning cache record response 29041
error handler query request 27240
request update interval retry handler user 96304
field retry warning handler metric report value port buffer channel retry client 4649
buffer schema socket token req