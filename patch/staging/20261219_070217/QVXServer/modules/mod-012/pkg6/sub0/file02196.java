# file 2196 of QVXServer
ent access 2613
gauge service access session patch stream counter 11739
audit stream patch batch access warning warning debug cache stream client pool config commit 31288
commit audit table agent patch patch token cache request update port channel value gauge 40186
client server socket window session gauge agent table query response interval batch socket 35205
gauge agent patch status schema status token record response 61662
warning commit counter schema timeout window access debug host patch interval 4783
timeout update user schema queue gauge retry debug request server 80273
pool handler stream socket metric socket queue window stream socket host user server 13589
session agent request commit retry cache 86007
metric interval query rollback report commit metric 94060
agent value access query table schema 76027
host rollback stream pool query role patch 69267
trace patch client timeout window trace thread audit stream handler session window cache debug 52867
stream record queue schema host report audit pool status user host token queue stream 47171
status batch gauge field cache role cache value role port schema thread pool 25486
status channel module token query pool trace query pool table port user 34806
thread query timeout token access status audit level retry access user warning channel stream 53428
access index gauge host access token rollback update error cache trace interval 23191
rollback server token record 