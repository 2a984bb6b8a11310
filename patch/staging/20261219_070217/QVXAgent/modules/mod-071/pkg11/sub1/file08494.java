# file 8494 of QVXAgent
evel warning retry user config service retry metric trace 69053
trace status rollback queue session session token client record 13788
record module pool window audit agent pool token session config channel user thread client 46458
queue client table table audit response warning warning 26029
token counter counter role gauge service window port timeout 81778
field module user channel host status 23453
buffer port channel token cache service buffer debug user timeout access schema 90140
port value counter token retry index user request debug field config role request commit 9300
gauge batch access query batch schema cache module queue pool patch interval 34719
metric table request query retry server 27672
handler thread agent retry debug rollback server status commit gauge index thread counter metric 27144
service value queue cache config pool query socket module counter retry update value queue 61465
socket table thread host config field thread window host level status agent rollback pool 34684
pool commit module status response 50451
update access cache metric request agent gauge 27935
warning client schema status gauge metric metric query 59050
port response warning config config gauge user batch rollback patch 68579
service update agent token 89634
record window value token cache level rollback update server err