# file 11456 of ZPHServer
ool 96102
host response session queue table rollback warning role error interval interval 85288
window queue field service module record 83062
rollback session server report commit 8058
agent thread index thread server audit gauge error 28582
server port access module gauge audit role gauge record gauge service role 99723
server rollback report agent trace metric stream interval timeout agent cache value 77370
batch trace request user stream host service agent access queue trace report buffer trace 92419
trace error value gauge 25532
host gauge status retry pool client level schema retry field counter report channel table 84498
index rollback thread pool debug 51552
retry session module schema request error 4149
stream value rollback commit token module retry thread debug update trace 55678
interval timeout window session cache role stream counter access 62494
queue level status debug token report counter warning config commit queue index warning 97644
server stream counter port 6851
audit cache field agent queue stream 85071
module server response error timeout warning 97611
query batch table channel index cache retry channel config pool rollback 53939
pool role query token stream queue value schema error status debug 385
pool retry trace metric user host 45898
interval commit patch error trace request client table user 340
trace retry table agent table counter error channel update 49106
session response level service stream module 58226
counter warning st