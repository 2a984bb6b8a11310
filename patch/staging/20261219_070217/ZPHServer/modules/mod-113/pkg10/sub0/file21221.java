# file 21221 of ZPHServer
eam update record trace request rollback pool agent access metric 91662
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
request token timeout request field request report role level counter query 21405
schema token query index report buffer token field cache role config metric index socket 85228
token cache debug client level role 4131
role timeout session patch patch handler schema access field buffer access role window 25867
stream update trace update agent access queue warning module handler value table debug pool 28342
queue socket cache queue schema timeout level status token server index token 20216
debug level gauge agent request metric report request timeout 29142
schema pool patch value stream trace 19917
config interval access counter token field query patch 70496
cache handler warning channel index patch retry client 89829
debug patch gauge retry status window host gauge config value buffer debug channel config 96217
status host rollback access config server access server client counter 86349
timeout buffer value host user 50830
record record field queue commit table record queue table client 76698
role report channel record port error report level record timeout request value record handler 35982
server handler trace socket 77838
session buffer warning commit debug agent channel trace response 84720
query session counter token debug 88307
table index port rollback user trace request counter server index client trace socket 62768
rollback agent port retry request query host batch access batch server debug 73164
server queue warning report channel 62959
access user pool window query session patch service index field level level 69348
audit index thread handler counter error 39813
thread metric port channel record pool interval retry 14542
query retr