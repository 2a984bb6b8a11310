# file 920 of ZPHServer
mmit socket 99010
field audit service timeout queue request debug warning update status role interval 27330
metric field thread thread metric error metric service 56971
queue host query retry query handler index token 70663
buffer cache field user 47337
commit pool stream timeout report metric handler user gauge patch token 7682
session interval patch queue stream module host buffer user 27817
query pool report field socket config pool timeout request host port thread 49110
role channel error level queue channel 19510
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
trace role pool 