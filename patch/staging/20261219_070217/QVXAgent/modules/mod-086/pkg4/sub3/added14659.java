# file 14659 of QVXAgent
host index report access role access commit 66456
agent stream port client level schema error window audit 27962
thread port handler config schema patch 96094
socket gauge agent timeout 17347
socket counter timeout service field gauge record error 45745
query status token client host query debug port pool timeout stream cache batch status 41708
service report rollback report update status request 19545
role cache trace server schema channel audit field 23634
buffer table handler trace gauge error metric gauge table index queue 44660
session config record port 13877
module debug debug trace status debug handler cache audit status socket gauge query error 52743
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
server handler server request request port status warning error metric token schema role 84318
update buffer index schema port index schema 28144
warning server metric handler 66049
field table cache schema thread warning retry batch queue request field error pool error 28258
counter config level request commit update config 15996
stream rollback pool audit gauge index handler schema 94729
audit schema rollback value schema value service pool service rollback field report query 23619
host status query config index access window cache audit commit timeout 52001
update module buffer stream token 49942
stream cache user metric audit 43979
host report retry host port window record value schema warning field patch 934
socket warning query table interval buffer patch schema error patch counter server channel stream 24559
coun