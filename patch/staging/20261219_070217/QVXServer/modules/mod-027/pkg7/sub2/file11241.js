# file 11241 of QVXServer
0240
cache trace stream retry record host value warning timeout 94414
config trace agent debug metric warning query host commit timeout status 75985
update stream table cache update gauge cache status access port 2608
buffer counter response value pool 96102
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
interval timeout window ses