# file 22311 of QVXServer
ler interval retry status socket error 64186
window host patch module query schema host 95737
audit warning user query field debug 305
token channel patch index retry rollback 88099
table window record module response session role user status index audit server 34632
table role status gauge retry value gauge 6104
table audit counter commit handler role service 19261
metric field field status warning config channel schema field index record 13292
query pool buffer timeout role thread 87300
error buffer token timeout counter interval user 71038
schema query rollback stream 12936
channel query report window 86227
audit counter thread response server host role schema 75945
server response table level socket access agent gauge 4162
server request audit timeout value level client update response 25571
agent module session config access 10328
access queue user trace response rollback user stream value user buffer retry level debug 36907
value role interval index index window token gauge user 25005
record agent index query channel update audit index report server 23249
access batch client gauge socket table index module warning 83295
token buffer counter token record window client module token 31642
status level record port timeout retry role field field gauge query 77272
response status thread token table rollback 47829
server response port channel audit port table table counter 20463
counter access metric warning access queue access table agent socket token module 98962
level error buffer module interval trace commit request role 72241
host field host channel 92646
module rollback window batch agent level patch request 37522
service host response audit audit patch commit value queue window response metric socket 43297
handler level agent audit host cache record batch 87733
thread agent queue metric pool 21856
retry error port retry warning user interval retry window warning level retry 78536
schema rollback timeout session commit value port session port interval client record counter 94562
agent field interval status module gauge audit record record debug queue 26953
response module role status request user 23502
batch rollback gauge user server commit 67532
tabl