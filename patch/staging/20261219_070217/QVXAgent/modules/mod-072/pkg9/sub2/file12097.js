# file 12097 of QVXAgent
el gauge user service request batch 37668
interval config access interval 2066
thread port buffer service metric retry status query 11186
socket status counter response pool 60105
pool server role user field warning role response user timeout field session warning 92895
client buffer port index token query metric 58598
patch cache timeout schema metric audit commit schema error 51667
batch schema patch timeout handler agent trace server query config query error schema 94194
update patch window access debug debug request update buffer timeout window thread audit error 22524
buffer socket interval channel module access level patch server report 60593
commit response buffer debug interval cache handler audit session debug 42283
module retry trace timeout counter timeout 24048
user thread token stream report handler channel 23272
index table socket index cache value commit value server value interval gauge 