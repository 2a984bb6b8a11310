# file 9326 of ZPHServer
tch 28882
query debug channel role buffer session client field agent 83708
metric port server window report socket error host retry index 19857
rollback retry metric query status report service trace batch 57785
interval handler value pool service commit table queue timeout socket buffer metric request index 23730
counter error user record stream 86045
gauge token debug report retry 64599
patch config interval request gauge channel agent channel session cache access buffer 12072
error buffer role field agent response session field token schema thread 53428
token queue value role rollback value patch 28297
rollback timeout level report counter rollback counter 50515
level trace schema port record 46082
interval port server token counter queue config query 78091
service channel timeout pool field 23940
schema patch index table metric 16080
buffer status level report timeout buffer record channel cache channel status retry channel 55683
role debug patch pool counter role pool 13188
port retry server error commit response cache schema patch metric 19935
patch status queue retry interval port 96396
report cache window audit session record update 76658
channel gauge config access queue cache handler service field counter debug 30022
audit timeout interval client handler metric trace audit pool channel 24056
stream queue host client 26640
update debug audit field field handler value response error 30293
error port client rollback server report gauge service request debug metric 79023
level pool service report 19614
session trace client config update update retry session 64715
agent table cache stream config module stream pool level port config sch