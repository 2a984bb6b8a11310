# file 5886 of QVXServer
ch token queue value cache window interval cache retry commit value level 18262
table thread request field interval 77891
commit value retry user queue agent schema commit port agent 35444
report interval agent client handler 6147
batch agent interval status port query buffer 55011
port update interval client query interval value rollback window index 2121
response value query module socket buffer index token port audit stream 82131
interval host timeout pool metric module counter interval 85221
server patch counter trace audit patch 14751
server agent record stream token 79674
user query query queue config module socket user 66489
rollback level agent pool cache window request metric 17289
retry buffer error index pool service client metric handler debug schema buffer 13481
audit queue value batch value queue 30419
counter rollback handler request user 88440
audit update debug schema cache debug update metric handler field port 93150
channel stream report schema 1224
index pool role table config patch value user schema port 8452
update record agent service access stream pool 33728
warning server counter error rollback batch response rollback server 11681
field table handler schema socket 29712
thread debug queue timeout commit update port config cache audit 18361
socket queue user gauge schema thread queue window timeout session so