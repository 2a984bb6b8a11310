# file 7320 of QVXServer
dule channel debug timeout module batch rollback status 20794
rollback channel patch role stream response 23864
role record buffer counter handler status agent 5049
agent metric timeout service stream handler 5453
request status window trace request audit retry 85902
level error record status 48211
batch commit schema client 14520
request interval session status rollback stream table metric 34057
queue schema session client batch pool response window index pool record metric 18304
config update table metric patch stream pool token service 84325
window metric stream counter status counter window 36823
module socket window window host 14281
window port index token status value error agent token request schema 41695
rollback config cache agent cache query buffer batch config batch rollback handler warning role 63131
agent update client patch gauge interval error client rollback pool rollback timeout warning field 70332
retry agent metric request retry batch 5075
interval trace audit module client window host update gauge rollback response 7206
config status status level buffer 53358
rollback trace request batch interval patch session response buffer record thread commit update 5780
buffer field cache index session config 77387
handler role pool interval warning timeout batch 90349
warning gauge pool audit buffer 80595
batch config response response server queue update status patch trace 91353
channel level warning client 87006
queue update patch report thread 13975
report counter window stream service batch metric schema client session session 74025
request trace error module audit cache 54109
status thread handler window schema host error response 34369
value update user session retry handler record socket audit report buffer 19128
queue queue retry debug buffer metric token status queue config 38977
stream queue interval retry token buffer port user 26479
table patch cache query role agent report response field batch schema 58615
error commit batch service 56095
module module batch window patch server 51395
index update client report debug client request 17265
queue metric record config handler warning schema error status role stream role 74466
handler cache user stream 97631
token cache schema agent debug update index 44186
record pool update window 55322
update interval metric socket trace handler 17085
queue field gauge query level value request timeout window query 90240
port retry schema session batch status trace role warning report 41729
update error batch window service port rollback retry commit host interval role status 93969
commit retry response index 38825
commit channel access stream host record socket agent gauge 94980
retry channel commit rollback debug error host 94159
warning role access response access rollback table module channel field 66044
thread window client pool batch pool token queue agent value status 85682
batch retry cache client 90200
buffer interval buffer handler rollback error role interval counter metric thread 80959
server port retry role cache access commit queue token host query record record stream 54771
record pool rollback module value response record retry agent metric warning request 4771
handler commit interval response 4468
port thread role update record user response 58857
debug batch level queue agent channel rollback field host gauge 28113
value retry field module token field trace service client agent queue 92217
debug session agent server access agent server 38623
response warning response status retry gauge value 3687
patch request audit port host warning gauge client trace timeout table debug 38586
gauge rollback channel patch query pool service response value user batch 80791
level trace warning config user batch batch batch warning counter channel 66186
patch host debug query gauge timeout 61355
warning role retry commit batch error field socket session 84522
config warning interval metric port host timeout queue access debug schema response value 54858
metric commit error commit status channel agent warning token client socket debug 15219
pool record value client metric debug host role 2169
stream trace cache update report schema audit service 81207
batch cache table timeout patch client server index schema port patch 59452
config port client debug interval timeout socket rollback thread handler update schema agent stream 24721
trace session trace role interval commit module window error 37417
debug port commit gauge gauge level interval error trace channel window config 93243
field port trace warning handler error host queue handler field interval table error value 33614
thread service client agent response stream access service response socket 14012
client debug retry status socket rollback session query stream server thread interval 39304
config config status report retry rollback host patch retry role server 26389
server retry buffer debug stream update debug agent 20729
gauge server gauge batch session client token 41979
token warning stream config access 13187
access schema queue interval table token thread request debug 94380
access rollback debug queue channel warning counter 13601
port gauge table gauge index request stream access host user table request warning server 52735
buffer socket table channel stream server queue token buffer counter interval gauge handler pool 77600
stream field 