# file 678 of QVXServer
 buffer buffer pool error cache timeout metric agent debug patch channel 99191
user batch client handler response service 82672
module service window batch debug 52277
commit timeout timeout level response thread 90097
timeout port host client response agent 55863
module level metric query interval index user handler interval 5135
server channel batch error patch query patch socket patch token rollback 34624
request retry commit config window role host interval 14788
record server debug rollback error 65968
rollback schema timeout commit gauge module status 8932
host access buffer config trace audit interval module error cache 21670
audit module socket table access session record table update patch gauge cache 7328
record cache service trace access access update window host token 27373
port host cache error token status cache server level report value 88773
patch handler audit retry rollback query config update role host channel 84679
config error batch gauge role 52465
channel update socket buffer window stream module channel audit rollback queue agent interval 74073
buffer table port socket buffer commit 14178
stream module batch warning audit audit service metric config config interval level query 26568
pool counter status error session warning 79141
value field channel update table trace access host token response 98759
user level request agent cache window 40380
trace agent query client config error buffer patch debug session level queue 755
access agent commit request trace window request schema timeout 14964
response batch error module request role 80135
warning server socket queue handler pool response metric user token config gauge queue 80568
port query handler service value value status 87820
report cache audit report query interval session 61020
update channel thread metric error table stream client channel pool user status report 18215
port user socket schema table index service service batch 57046
metric interval response session field client schema client index schema buffer timeout error 14780
record update query queue agent trace status stream 36314
token query client request index server port channel patch gauge warning 45464
error response module retry field query timeout value debug schema handler handler channel module 6057
response interval agent port session audit error query update thread value 56104
timeout session agent trace retry timeout 78940
rollback window rollback patch service buffer report commit commit server request 86896
rollback interval trace field host trace request patch patch client batch 68458
field thread client batch 57615
value gauge level client value 22432
table commit window user config record audit service handler handler batch 14179
handler port server record patch service status debug field access retry agent role record 17195
level status query host query rollback pool 7053
module rollback window debug debug cache 27191
metric stream buffer queue commit index warning response 65858
level agent commit level value audit channel socket 53559
