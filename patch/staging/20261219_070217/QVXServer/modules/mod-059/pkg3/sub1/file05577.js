# file 5577 of QVXServer
ue channel 19510
audit session role window 9693
thread batch service report metric host batch socket 94264
field stream table record server 53877
client debug socket request thread error service update schema table 42005
cache pool schema trace cache buffer 48740
token record server field batch rollback user warning config thread queue value record interval 23526
service level service queue table level role access gauge 47889
stream stream queue trace timeout host 35307
response update handler counter status stream cache counter handler index server report 34259
schema query user rollback index table cache value status session update 98767
batch counter metric warning agent token index counter thread 78100
service config metric token patch 40434
config thread module query service user report report value cache warning metric 94493
schema timeout record index 3118
cache socket interval table server 20454
config patch gauge index socket role 97729
trace role pool value user rollback queue agent table field channel trace stream 1110
port schema patch counter response level metric 15950
token counter access debug level field token client patch module update stream config value 94600
debug service table table role commit agent report role socket 92066
commit port warning port module agent 35035
table module service table debug patch buffer stream 12699
gauge metric config schema counter config cache commit token counter 62601
gauge batch window cache retry request 18858
port trace table response thread wind