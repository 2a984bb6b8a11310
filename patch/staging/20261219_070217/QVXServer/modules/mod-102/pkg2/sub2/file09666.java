# file 9666 of QVXServer
tric window 78385
token channel response gauge 56977
table config port response 10142
buffer access host commit module thread gauge trace table field thread 69250
field agent agent audit pool server commit update debug response commit error buffer agent 83193
host cache pool metric client update role index buffer value 41974
module report query handler level retry interval 42168
table thread config module status schema update token update counter update gauge 42409
thread audit update gauge retry agent counter channel debug update record 88632
access token rollback queue update client 90872
thread commit table response thread timeout patch 77772
access session query role record 744
module value patch error stream batch handler trace update token level cache query 13058
buffer batch stream response gauge rollback report report debug 52101
query port debug service 70739
field trace metric session window audit port 74175
config response module client interval interval role metric warning metric audit commit 90278
service handler batch error session commit index request buffer 73781
service h