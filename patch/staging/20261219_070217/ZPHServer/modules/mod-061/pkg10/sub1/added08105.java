# file 8105 of ZPHServer
cess 93571
commit service session error error rollback patch counter response host channel error handler 2266
user field agent user socket channel query response gauge metric server schema schema rollback 67663
audit token level user 54761
queue commit interval buffer batch server retry cache counter interval agent record 41828
token debug session update audit patch commit report config session query 21552
window port cache update batch response response metric cache warning queue stream value 9407
schema query cache host timeout handler counter 10817
host timeout client handler module rollback warning socket index query socket token channel channel 54652
port update patch host timeout server handler access patch table timeout 82856
module warning report role value host channel 76440
agent timeout request response cache buffer role agent retry 70807
cache retry patch retry table pool window buffer commit metric warning user audit socket 53951
agent handler table metric debug agent host commit pool service debug response 6514
buffer metric thread config query retry response server channel handler report handler interval 32069
schema error channel commit 7883
client gauge rollback schema agent table request status metric gauge 63478
config batch audit commit config batch buffer commit handler trace 37397
debug role interval value stream batch metric warning 25149
commit counter index gauge request 20699
request request level request stream interval handler record 20811
cache interval schema service handler metric 96006
retry retry host debug role queue user debug trace service role 56996
module token user debug access queue 87947
client se