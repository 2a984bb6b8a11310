# file 19618 of QVXAgent
303
buffer table retry commit access host buffer service queue schema 87950
warning update schema query request module 23599
interval gauge index stream retry user debug config commit report query 29855
request value thread rollback retry warning interval response config report batch 61448
session timeout rollback rollback counter update status update error metric agent 85030
status audit buffer client thread table socket user index record 7150
query config rollback stream thread index session service status 82865
status server handler response config query handler stream socket 62623
window buffer queue query thread session timeout stream value error field interval 18445
patch level role buffer level level batch role retry trace audit record rollback session 24118
interval batch role timeout service channel thread module 8254
batch gauge level audit index rollback handler server user patch buffer value host 5235
token access index error thread schema 12619
config rollback client socket handler service socket client server config host level agent 75147
error timeout retry status 45689
rollback request interval agent trace update query stream thread 22251
retry record error record debug module cache query warning port counter channel status batch 18775
pool channel update gauge update counter request trace pool record rollback interval 98447
module response batch handler request service server agent value socket batch report trace request 21891
response gauge interval status buffer 89098
audit error request socket 83869
index channel query retry timeout module warning rollback config access module status trace 68691
audit record record access pool commit status client socket socket 46765
agent client batch gauge index interval access commit 4139
schema patch status table status timeout module 66295
value index agent handler interval client metric timeout record handler config token host 220
value metric metric queue server socket update metric queue status module 75777
config stream thread rollback counter 59820
gauge schema server batch index index debug index 66936
access socket warning module queue pool interval query response debug index 59435
access handler debug request host record batch field config role user service stream config 35300
module schema window queue query queue interval field batch access module cache agent stream 46871
pool warning debug level query record index batch level channel host 75573
interval queue schema request 55193
report user request pool 81865
value rollback buffer audit agent 18779
gauge session batch thread retry debug service thread handler 52503
record table cache port agent gauge value buffer client module 42149
schema batch window metric access cache handler update client 25635
host user service window 14163
counter table counter error commit window retry agent stream retry 97209
warning patch field module access report handler 55643
server record timeout level record audit response socket update patch agent retry query 92448
config stream request service user query query cache port user access response 7743
config retry counter status trace index batch debug module value 60024
value timeout rollback pool rollback role record metric channel warning counter field 44147
timeout handler stream error field field gauge patch 93427
cache pool client patch stream 38790
field handler trace handler report client 51908
audit audit retry request socket buffer port server report field debug 50066
stream table socket timeout debug query interval status response pool query thread us