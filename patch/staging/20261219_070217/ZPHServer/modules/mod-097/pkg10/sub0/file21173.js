# file 21173 of ZPHServer
m 82534
access gauge record thread patch thread status metric patch access 28431
rollback query server config index 56008
port schema response warning host update batch agent warning role trace 91638
value server table status client timeout record session host response socket query query 31054
role report debug rollback table 42659
server cache commit module audit socket field buffer audit handler pool trace cache 83427
module patch config handler user 50480
table report user session pool field index commit commit socket agent report user 85280
pool token config socket metric channel 98865
gauge status service stream session pool status schema timeout metric socket commit status window 58210
agent agent gauge role token value gauge level value batch error trace response 3483
socket patch module debug service module audit patch service client window 39336
token metric query error session value thread buffer error module response stream client host 73708
channel handler commit interval warning value trace port stream record 53531
counter metric gauge record schema 80
interval agent queue update update access request 64691
agent status request access schema request rollback handler service window update table access 78932
queue server window retry port debug 70927
request value handler schema batch gauge window rollback gauge warning handler audit host 17217
gauge field query record 98088
agent table window record record agent server gauge commit 15741
module timeout schema role response record value thread batch session session schema cache 18984
warning interval module status response record token batch client port 68804
host report port config 91004
access request socket interval schema debug retry 85920
service audit commit patch pool trace record session socket patch buffer server retry interval 56539
thread port server user 35494
stream cache stream value index field table module error request 51882
agent socket warning stream 25787
access index channel batch server window retry level window counter counter queue counter 55793
status window patch trace agent port window port warning retry update query gauge server 80274
role metric warning service pool client request stream module user audit user 92364
record rollback role window rollback token response session warning role 26791
request retry host level index server role trace handler warning 88929
level metric field batch token queue retry patch buffer error 78948
socket table status batch level warning request service token module 20786
agent value status token 32535
timeout window field session stream 3801
interval window pool token cache access 91473
host field channel index schema table debug user status 84817
interval batch batch agent buffer service metric stream 52340
client rollback index field role interval schema role request role record 22924
timeout pool warning host pool rollback interval stream agent channel request report batch table 32497
socket access request queue host session gauge counter debug socket commit channel timeout 86893
interval buffer timeout trace gauge batch request thread stream interval field config port response 29929
handler buffer response debug 86673
table client agent level cache counter status channel role query 22633
host status stream metric retry level error agent host warning query client agent batch 61193
server field stream handler client record retry debug timeout server module trace schema module 74703
user request error timeout session batch module audit patch audit batch schema 61061
report trace patch token access counter thread pool request update module service access 73082
commit query role port metric index value 59656
counter response query queue interval