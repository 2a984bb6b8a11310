# file 18624 of QVXServer
ecord 91145
socket pool batch schema access channel query warning 96259
status window port client session role queue user batch 91218
port cache client warning batch schema thread retry index record record 62455
record port role module host warning socket timeout index status audit client 93997
stream level schema thread buffer 86176
stream user host window timeout metric config buffer 55113
update stream update record trace request rollback pool agent access metric 91662
audit counter batch socket commit 92681
handler interval index user stream level rollback access gauge socket agent rollback user 77977
access audit server level cache response gauge channel 33965
port thread query table response 45241
status gauge host role counter channel status window cache buffer 88391
agent thread pool access update record batch socket trace debug interval 8081
batch thread client channel 80656
buffer debug host handler pool 44194
field module field query request 34897
status access table status patch host request warning channel audit table patch counter 79337
batch update thread handler patch stream index update status metric 5952
trace index retry patch audit field role 57897
stream value buffer client module interval buffer 61503
request token timeout request field request report role level count