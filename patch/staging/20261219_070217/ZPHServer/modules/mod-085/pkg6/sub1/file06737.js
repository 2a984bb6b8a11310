# file 6737 of ZPHServer
 error 35813
counter table channel report rollback 33984
counter queue index status 77225
gauge batch timeout patch report 31945
stream timeout gauge pool batch report port schema query audit audit channel stream 32199
client handler buffer table agent query schema channel config gauge 77744
pool thread status pool service client client 38264
server port socket gauge record table commit schema debug rollback gauge response report stream 39966
warning response error port 71696
stream record host window window patch update socket pool pool agent request 83912
report host request audit batch 90105
metric status table interval session 48328
channel client service interval commit session table interval handler update debug 46415
port retry server server status debug batch record report response agent stream agent stream 10904
field response batch report update patch thread cache channel response user 31445
module buffer report token retry stream 47817
server request host batch field timeout record 36473
trace counter user query error counter query 49962
table thread retry buffer audit level port index thread 13732
token audit schema field role retry host handler query trace retry pool role module 71687
debug window service config value metric service 34205
queue thread value table access status interval 62043
access cache counter buffer user 11011
buffer table level timeout handler token commit user 92695
config queue response value socket host queue stream audit response error error audit 18134
port field retry server 56901
service retry client report socket server window config server role socket 43939
gauge sta