# file 16152 of QVXServer
hread user 11669
counter retry level cache batch level debug 4483
client commit warning update metric buffer 32447
agent socket trace field warning rollback queue thread stream queue 66569
role access audit counter table gauge schema level cache record patch batch status 81757
status handler warning error gauge counter index pool thread audit 38177
error stream retry counter status 23041
window query config user channel client 39157
metric interval server user module client interval field thread report field warning 95468
stream role query module 36709
client patch metric client session port index error warning timeout cache token user 9552
query config config debug status 38432
stream rollback batch socket 78914
warning audit cache response 77018
host field error module error 13935
agent query update warning channel 29955
pool role query interval retry 88373
agent buffer table session pool rollback module debug record commit rollback channel level field 47571
interval stream stream service pool server batch trace retry pool cache retry timeout agent 74637
trace index status update service timeout rollback gauge server 32954
client role field debug index trace host value query config 25547
pool channel status trac