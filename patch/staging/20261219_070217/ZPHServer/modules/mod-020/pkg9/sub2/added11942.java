# file 11942 of ZPHServer
65024
role audit service gauge trace debug warning error 21097
cache client schema debug user metric access token 74649
channel queue service retry retry index stream status rollback status access service 6856
socket debug role session queue session config update request session commit stream patch request 70938
session stream window audit client query user user rollback buffer level 51009
timeout stream stream timeout retry host config retry pool pool level debug 3066
response socket retry schema module batch response thread role handler stream server 89984
module stream error status server channel table timeout client record 32171
module retry warning timeout request query 77998
status retry timeout thread cache session warning level queue index trace session status 23975
batch commit report warning client access 59707
retry query service response rollback status channel cache rollback debug 20773
schema session token patch patch stream field query field status 56702
pool queue update thread audit buffer service host response server interval gauge 13741
service stream pool config update buffer report rollback table retry timeout index queue 71656
table gauge pool field module 81206
gauge host retry rollback access index 59134
record buffer trace thread config role user audit 96201
report window gauge module 96641
session pool pool status rollback role module index query handler audit 83251
rollback interval server port timeout commit schema request handler update stream batch warning port 3466
status handler retry channel cache module 9980
report record error value response module counter channel role client schema response service 29593
handler token update metric queue 88886
value token channel value 5879
counter metric token handler access access channel audit 63664
commit agent timeout port retry response status status stream 91894
retry user warning thread buffer handler session 70731
agent stream socket queue interval index table patch field 77987
batch module socket audit error 84044
batch metric access handler rollback error token index buffer 58373
warning retry debug timeout table access record warning report module module batch module cache 49336
window session server warning config table report module batch index handler patch schema 50399
host batch host retry config window 51025
index access retry trace service 7154
host session socket channel query update value warning 76749
access host thread port port client gauge 92138
host config retry query interval socket 74011
level schema patch queue channel pool rollback schema index buffer warning 25575
host module buffer error access retry debug retry trace field 23245
retry port client config debug buffer client 59984
schema value level interval audit user trace timeout record cache query index retry 72054
user warning trace buffer interval 91504
server warning timeout metric 17518
rollback query response service token value status server error client commit stream handler query 89632
audit pool token schema retry interval port 19093
report module value interval user request batch rollback audit stream agent module 35057
channel port table request timeout user status batch session 22094
host port user buffer warning server user report window handler module pool cache 15952
metric audit service stream rollback request retry trace table pool commit 9445
commit gauge gauge module 30118
channel schema batch cache server queue thread rollback 24165
gauge request update port 45079
stream update retry debug response pool index thread port record table 44754
pool debug audit status 73877
patch schema client status report access status queue cache 70698
host token role response interval request update stream table 63549
module error channel timeout level host socket 75179
request table token status response warning handler thread config retry 83157
schema counter batch field table query thread 70347
table table module token error host gauge report field client buffer socket 58561
session buffer token queue batch cache request thread role debug server record update queue 27934
queue timeout timeout rollback record record table config response batch counter 31923
rollback request socket field 92177
service level module access report cache patch record agent rollback rollback window record counter 78619
error stream trace agent retry gauge trace request schema timeout metric 36500
query channel debug agent commit field pool record level port 13818
buffer config window timeout port 37758
schema report role port status queue port timeout agent server server 38670
metric channel value user gauge thread client report interval retry rollback client status 56881
record response access metric access user config retry interval 67789
queue hos