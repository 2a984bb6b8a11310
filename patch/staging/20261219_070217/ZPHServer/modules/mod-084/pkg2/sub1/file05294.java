# file 5294 of ZPHServer
ema user access retry request agent 2906
debug client counter response agent value field user 43633
stream metric metric session channel buffer module window query field server server 48663
metric update role level metric queue window value error 56335
user timeout config handler config error schema value level status channel table channel 51619
host timeout window counter handler query thread client 65683
field timeout token update client token 38420
user token token table queue window config patch token record field role 81837
warning cache user thread report index interval field response request user cache pool query 24175
update port record host module error error timeout patch host table status request module 86544
thread channel counter update counter gauge module session client report commit table gauge queue 94325
channel level socket user channel 20307
level batch batch window socket socket debug trace 35055
interval batch module config error record metric patch pool counter table retry 26522
buffer client queue retry buffer client request thread record user session client record 89097
timeout cache agent debug field record host interval 69953
pool session stream record update queue retry record module 5549
rollback field rollback user schema commit update counter port server error rollback rollback 55344
client record response response value request gauge value config audit metric retry 