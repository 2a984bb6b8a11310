# file 8438 of ZPHServer
7
schema metric service counter response queue status timeout client batch server error server pool 55292
patch agent role query 53767
patch session record gauge socket client stream service record gauge table 40352
warning counter session timeout host audit queue timeout level value pool metric 99812
report pool warning counter client gauge trace agent update query warning 17153
timeout audit rollback thread socket queue channel table request 87509
user token response host interval commit retry counter counter patch 86520
retry access access table schema 84852
token report role warning update report status channel level token response 13652
level schema window field cache 25204
patch agent index request update interval socket user metric thread debug 69486
channel token index buffer audit client access 97174
channel patch rollback service window index patch queue query response client session 73960
gauge value query socket agent socket port 36259
window commit socket query debug buffer window counter access handler retry request service 40402
port trace server token role gauge 15939
role request counter trace server 54051
query host server token timeout buffer 75536
index value pool port stream 34796
request level status query 89607
retry client query interval client access client server 97682
request token retry gauge module agent error window commit request 485
window request field update trace access client 40446
user thread schema commit handler 95626
batch handler schema role host service error counter 90232
interval timeout pool window gauge access session server buffer service 13903
warning interval interval interval report queue access audit level 91048
queue cache batch role handler agent 3587
index handler status buffer debug buffer socket port level 65922
rollback status role retry port session record pool retry module 20821
status host client buffer report req