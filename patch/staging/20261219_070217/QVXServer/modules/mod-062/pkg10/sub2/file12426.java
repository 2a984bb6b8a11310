# file 12426 of QVXServer
counter 14846
server metric interval handler 81671
timeout pool trace debug handler patch port schema field error 8263
user role value trace value response response buffer 76144
value interval commit socket schema handler buffer 60895
stream request record port 78823
retry schema error debug update request service error 3256
server module module port counter service buffer queue index 61465
buffer record channel user agent config port user role pool session trace session 94386
socket access timeout table module field level query access agent query 54456
agent query error agent config status client 80359
retry trace response retry report user handler session channel status 95332
patch report warning channel update counter debug server queue user update warning config 39550
level metric interval error 12547
query user error cache commit window module queue retry update 70404
cache cache pool channel level stream update channel value request handler 92103
debug token pool module service service port retry port 57487
error schema buffer session counter 98427
pool status debug cache queue 15261
handler host interval debug user patch agent timeout index stream rollback level window level 67388
server thread schema record retry access request server cache access stream warning pool rollback 18878
stream commit config token session socket access server host stream 59549
debug handler buffer channel level status 86436
field level cache warning counter role level value counter 97320
socket trace session host service update config retry handler 560
record retry client update report module interval response field request level user debug warning 18464
agent request handler patch warning warning schema record error handler request field 96047
client buffer cache response rollback module stream 53374
schema table status token access server schema debug 20195
table agent pool record socket level access table session metric handler level 53446
host session patch metric gauge client token queue debug request socket cache user 96694
pool patch patch record commit session stream warning module handler user patch access retry 5844
value level access status value metric update buffer 58141
status timeout table thread host server channel debug window value gauge 51081
metric table handler handler table token level commit index pool 12951
host rollback session error 51607
error module level update socket value rollback timeout role socket 71063
window cache record warning host access trace queue 15977
trace token socket thread role 99497
client rollback response error request batch token query trace query 46729
port client socket status pool agent counter thread gauge client trace token 15294
channel server rollback agent level buffer query server stream role handler response buffer gauge 54656
index status service field value audit thread thread 49002
server update audit config record update queue service commit timeout timeout 33687
module agent channel config error agent gauge channel stream level update patch 31868
record handler timeout counter level 73764
socket token level query commit value report response socket server 43743
status gauge update status 95398
host schema client module timeout queue field module level value table 32523
status schema rollback record record 91021
counter request warning module value handler host response report client response response access 2538
buffer thread channel module 16489
value query field response field status warning response batch thread port 36542
commit debug debug role cache 6811
gauge host window stream response 28871
batch channel commit response user timeout error response window 52951
update user record rollback config trace 42765
config socket level report commit pool warning update 8903
query host index field module server audit field cache field status 16624
warning field server server role field stream module 51712
patch token trace schema level interval record host port status value handler socket 61736
table host access client status update module record interval pool patch interval token 27143
stream module update field metric 29835
port cache stream interval rollback 50053
trace status window status status schema session update 5844
user session value rollback level access p