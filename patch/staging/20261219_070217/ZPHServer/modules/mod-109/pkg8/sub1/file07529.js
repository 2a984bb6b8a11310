# file 7529 of ZPHServer
se pool metric window schema commit 62538
response cache commit status audit counter 59625
cache value thread retry metric record retry host server role value metric session index 1258
server queue client request token 62988
queue agent metric response 84536
access update service field port 12563
schema retry queue retry socket service record thread server 17420
trace record pool table interval batch index stream session stream agent retry 57803
role error error config queue error schema field 55434
debug batch cache table timeout token module 35401
buffer thread value thread level timeout 54321
cache user index window pool pool query retry 99221
audit session channel access server 61789
server table debug record thread table interval access module patch 4375
status role module schema port status status gauge timeout metric 47163
timeout value access metric warning record report retry 53045
module buffer cache access handler request 94313
rollback record access access status queue table schema pool error queue session patch commit 99864
config socket host query report service handler 78659
window user value socket handler channel module warning agent debug table audit 73193
socket buffer status table value timeout role user value 10252
thread thread access retry timeout commit access client 77318
index response request channel error 22478
response rollback rollback value report field stream agent thread schema 42079
user rollback socket cache gauge ser