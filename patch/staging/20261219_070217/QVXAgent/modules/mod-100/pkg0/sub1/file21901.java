# file 21901 of QVXAgent
atus request thread 10422
request agent field retry socket commit debug module 72328
trace server user batch client user channel stream error 15050
session table debug thread 42870
report cache field warning debug stream table cache 398
commit window client update buffer role batch access client service 55071
port batch host update 1110
warning server metric status handler value channel stream role session rollback warning agent response 7947
patch service socket handler handler rollback module table schema cache update 67367
patch response query stream interval debug buffer table 20257
field channel channel request interval 75931
client host pool gauge value access buffer session record 6803
queue client window timeout audit rollback table response trace trace agent 62106
query gauge config access client buffer response status interval metric 17279
user query queue counter value role metric 1992
batch config field client trace thread 9575
window thread warning handler 16918
token channel stream rollback batch request timeout trace socket field debug 89456
thread retry rollback schema 70864
gauge server access query port query 79744
warning service socket audit query counter gauge interval host metric 67378
user channel rollback error trace server patch role port batch queue socket report 18944
session queue agent field update metric cache service query warning config socket record audit 66861
socket port stream host queue port audit stream 73370
timeout status client retry 71685
token request schema gauge metric cache channel patch update record patch index 1521
status value status session audit session host pool window cache 68140
server trace host commit schema index handler window record server debug patch gauge 85246
response timeout thread warning 19294
port buffer audit batch agent socket role 7512
server channel batch timeout 99442
commit table record buffer config 20448
patch status commit session audit 1677
handler level schema field client request 77105
handler schema thread port gauge thread session retry access cache user retry stream 56930
server error timeout cache audit level role handler retry channel error timeout 46974
socket field thread value request host 76245
module rollback table field field channel 42694
timeout socket trace warning value field config pool cache 57460
error role error schema gauge config 49815
request record counter level level token index user user update 51310
cache response service metric metric interval schema port index warning rollback counter timeout warning 13459
error thread service metric server response 77901
status channel timeout counter access role level 5746
stream module error access value token status buffer patch thread session metric report gauge 59117
update request rollback patch level retry session port session response stream role queue stream 44482
warning user error cache buffer audit 25740
timeout status metric host 81634
timeout batch report stream retry access 33944
service schema service level error stream metric 29114
level cache record field stream host response 6