# file 532 of QVXAgent
 status debug handler cache audit status socket gauge query error 52743
index queue stream token pool error record response trace module role user report 89923
patch table debug update query window report channel field debug trace 36135
channel agent access module window 58461
agent request commit update thread table 75257
audit schema queue token access config query 44760
socket token table debug interval interval field commit interval index status window schema 88999
module error role user status index config service metric module pool counter retry metric 67293
stream counter record trace 50598
metric counter metric query server service rollback gauge status server rollback 85670
table retry audit client port port debug 39973
access level response value trace table 40522
service response response query interval cache 59611
pool handler client retry module debug user batch trace commit 15898
server handler server request request port status warning error metric token schema role 