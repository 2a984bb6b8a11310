# file 6702 of QVXServer
836
trace audit handler client update rollback queue module port 78588
socket interval port value buffer audit 10368
socket module query commit record status channel window table response 96833
status channel role token batch agent user handler 31259
buffer metric thread channel channel timeout schema 580
response record user module request service report report error queue server host debug user 83529
trace window value socket handler status table channel user field record service batch 93028
debug level access status server report 3918
interval response warning queue access index 66303
buffer table retry commit access host buffer service queue schema 87950
warning update schema query request module 23599
interval gauge index stream retry user debug config commit report query 29855
request value thread rollback retry warning interval response config report batch 61448
session timeout rollback rollback counter update status update error metric agent 85030
status audit buffer client thread table socket user index record 7150
query config rollback stream thread index session service status 82865
status server handler response config query handler stream socket 62623
window buffer queue query thread session timeout stream value error field interval 18445
patch level role buffer level level batch role retry trace au