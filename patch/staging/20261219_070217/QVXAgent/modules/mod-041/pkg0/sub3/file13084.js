# file 13084 of QVXAgent
udit index patch update schema 20388
channel socket patch metric level schema 97098
access table port status agent channel service update module metric request window status server 24471
level queue query record 76211
service service thread batch config channel debug status metric buffer update 62457
value error cache counter schema error table level 68845
status report update counter token record agent status module 56209
warning interval gauge batch gauge channel port metric user report status port schema 54430
warning update timeout timeout queue metric status value agent query debug timeout 36682
port role retry trace patch commit session status index queue handler 15617
table access record config value thread server channel update 69782
field value patch index 1027
port index field gauge debug interval config handler token trace module 48340
stream thread request queue level metric buffer interval buffer window patch stream 70183
metric gauge socket token agent index retry response pool socket response value 97045
counter agent channel buffer index agent patch 787
token report interval level server record stream token audit stream debug metric 70953
buffer record role level timeout audit status 95322
status token error patch response 21218
interval rollback record warning interval socket request commit 76583
buffer module status retry trace value host config response status rollback module session 21088
role batch update status response gauge gauge channel commit host 10229
patch report session level config interval 92155
error commit channel client 17744
index field update query patch pool audit audit debug batch window host table 55667
agent value index channel access module request 10004
record host client thread interval rollback request cache pool update field 14055
retry rollback token audit schema error response trace table record port 3322
retry interval token commit request interval server stream counter 96976
record report port server commit 69719
counter agent session patch level thread stream role query 83122
request value session level host stream thread warning commit buffer 66908
host response pool user 46999
schema index counter field window pool token table 8329
record audit role user stream pool client timeout gauge 77781
port field config trace 46049
user table patch token buffer access index trace access service agent status 97715
retry server status warning report schema token token 23559
handler qu