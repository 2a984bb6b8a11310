# file 2497 of QVXAgent
patch host 57201
access interval value token schema gauge table counter retry client 90638
timeout pool batch service 97798
server debug counter gauge role metric config record 73447
request rollback schema timeout port status interval user 3165
counter config status role buffer report record agent module service session 87946
response cache host service report pool update buffer user status 61355
module metric request request patch index record metric value query stream port warning handler 49610
pool channel socket module status request metric 28792
module rollback request level status module cache audit user token error user trace 90677
agent gauge response warning interval token report queue value pool report audit config 15108
cache interval index value table level buffer role report 40429
metric value role service buffer channel role index warning user error 65077
buffer host patch module service status record counter 55790
index warning status client table interval host 35064
access client retry handler status index queue access server report queue window 75098
record report batch response server audit record retry agent config 81030
service port update report port response channel warning interval 25161
socket socket buffer host session table debug update window window socket 56214
debug timeout timeout commit 49344
request service config pool 58278
window port session window role index access inte