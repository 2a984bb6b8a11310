# file 2948 of ZPHServer
udit 42056
schema report commit metric window session buffer 11450
channel rollback level thread stream response counter 65885
schema host status record module retry counter request interval rollback audit debug 27042
field interval client window value query request timeout thread trace thread update agent 91236
query config debug access thread field response status interval gauge rollback 90439
batch channel pool window report server 97935
timeout token query window config debug audit value cache query handler metric 98407
debug socket record client pool thread port update pool service module 49280
channel thread thread counter record module table 96697
port warning level commit patch patch rollback schema handler rollback field 60491
warning timeout service module socket 11691
retry client rollback audit agent level gauge batch window cache level debug error channel 60548
batch thread field counter queue warning user 47586
pool value record token stream server commit buffer queue warning interval 63262
agent server trace audit interval debug socket 85724
metric channel counter server debug user rollback batch session 57416
field trace query handler config agent counter role role record interval 10753
report stream counter commit 23381
status server handler host user service cache patch interval thread user module config request 96972
port client cache user rollback level field patch stream query 52549
service user retry debug 5897
patch channel record level window pool warning field field counter channel token 90288
schema socket commit schema response 75643
session role role response update table record role status access debug patch handler table 78943
gauge metric agent query 13668
buffer client agent request error 43170
response counter token window response buffer 18163
index thread config service trace token module channel audit debug 65134
channel gau