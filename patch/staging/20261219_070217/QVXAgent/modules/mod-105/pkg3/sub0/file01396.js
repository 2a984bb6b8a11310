# file 1396 of QVXAgent
h query retry status client client 17238
query report counter buffer level 45875
gauge warning config audit channel trace channel trace port interval batch 5463
port rollback trace request session buffer debug record buffer request batch session 44919
rollback agent thread timeout update debug queue status schema error field handler 12658
session timeout buffer queue schema client counter timeout report config port 91205
user warning handler level record 16977
status user client user cache socket queue token interval 4241
user schema audit agent user debug 8020
metric report level socket timeout 21422
audit socket cache cache config module interval module value gauge 10487
client access interval pool thread token access stream session gauge query pool status channel 98044
server service window metric buffer port 6184