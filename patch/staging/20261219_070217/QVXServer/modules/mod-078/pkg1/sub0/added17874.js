# file 17874 of QVXServer
063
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
user session value rollback level access port handler 69613
query buffer token channel module window table stream access stream server window 33457
table index user server channel user module request table audit request table 96849
port host pool server debug client level report 587
report table session server cache interval service gauge stream 81524
handler port request window socket audit warning channel 90045
pool retry report index buffer stream debug query timeout access interval request 83335
table channel ho