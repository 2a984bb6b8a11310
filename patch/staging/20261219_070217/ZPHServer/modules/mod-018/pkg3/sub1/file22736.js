# file 22736 of ZPHServer
report error 60029
stream timeout index batch batch 152
interval interval socket status server trace access user schema socket 46552
retry socket buffer gauge rollback 48201
batch session rollback record client level field port 79620
service timeout patch buffer retry counter commit error commit pool index value 89644
commit buffer handler response error 54101
handler socket agent handler response 94586
pool schema update interval value stream queue handler batch request 79234
handler record socket role level batch port role queue 8330
service user access user window audit pool 91731
batch handler token buffer trace schema level query warning cache 23361
commit warning channel buffer schema report host index record level config interval request 19422
trace field trace table trace query status cache table role record warning cache gauge 66955
value record warning client response 69955
timeout report socket level debug response access config service level queue thread user 11669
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
pool channel status trace debug port gauge value index role server gauge rollback 26121
index config service update patch user audit buffer 24093
debug commit host thread buffer channel schema value buffer interval channel response 30280
report module module field field role warning metric metric retry field service pool 24415
session status error request commit request debug batch host token report status trace stream 64433
cache channel servic