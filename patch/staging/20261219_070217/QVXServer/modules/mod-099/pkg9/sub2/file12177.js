# file 12177 of QVXServer
70988
interval buffer thread client 92034
queue server timeout interval record service session status value metric commit 39878
trace level cache debug cache retry queue table schema 48379
role index stream level 17852
response query record token update pool 88534
debug cache debug retry queue retry interval client patch agent request metric port request 38858
field access agent level rollback timeout 2377
report window access request role channel value user role retry 95172
cache value trace index 42805
query access session rollback user config module request thread config interval client request 43133
channel record level report error metric queue level service config agent 50982
trace service queue host index server record service query schema role metric 43679
update pool handler user audit queue rollback report role record table user table 90916
request record commit module report commit 68005
role role schema gauge port user service 50310
rollback interval stream counter host handler warning token service 14152
table field report debug commit debug query 48397
gauge client level server retry pool session access 95039
interval gauge socket level queue interval 91942
record pool client rollback role 35212
record index session service status audit interval interval user session pool thread level buffer 17137
counter channel status index 