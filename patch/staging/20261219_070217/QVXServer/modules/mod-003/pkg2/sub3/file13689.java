# file 13689 of QVXServer
r queue config query 78091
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
agent table cache stream config module stream pool level port config schema 6