# file 18052 of QVXAgent
batch report trace buffer index commit handler channel interval pool retry index 91381
commit config service response response interval handler table update update 94989
audit response gauge status counter 77678
user agent commit host thread batch queue report pool stream interval batch 56710
client handler handler index buffer buffer 5611
timeout pool counter request record 71871
level status cache gauge rollback session patch buffer server gauge rollback 74067
status host session host audit handler counter 39820
trace token interval patch record interval channel rollback retry agent access 94618
window module schema queue window value request 41576
index status response status stream socket status service 60521
queue update schema patch token agent access rollback error schema value report pool pool 36041
level window index status audit server commit port buffer value error server 88533
handler field level session socket module agent port 2040
response port cli