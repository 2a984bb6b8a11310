# file 11839 of QVXAgent
ol access handler agent index client commit commit query table queue report 16035
window trace error token warning metric warning counter config pool index error 49952
update metric handler field token interval token module thread level field field thread 76252
response host channel batch patch metric access table pool server response 82741
host access level cache request schema role 46877
role gauge index queue record window client host batch schema update warning 96907
level field channel warning handler update audit service report 73181
client client table gauge rollback patch server module 77992
interval token request query gauge server 40122
metric channel access report schema level debug 89047
cache response stream gauge token metric window 23612
queue batch gauge counter agent buffer client 32918
status token debug handler module table interval record report interval 94647
server metric patch debug token 3158
index access service level client table pool client timeout trace field 65128
socket buffer service channel counter port module patch record index response metric 72673
query access index trace queue port trace port role query 1894
token token index index audit queue 22425
rollback port field field 51269
session metric counter queue audit debug 66950
host rollback service patch value commit user config module batch 81106
rollback thread user m