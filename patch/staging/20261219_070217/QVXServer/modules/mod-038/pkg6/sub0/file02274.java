# file 2274 of QVXServer
 level 46193
patch role error trace query metric server thread request client 95790
service server batch value window agent field update record rollback error channel error 58267
status host level client level metric server 78067
table index port thread server client request 48158
server timeout channel user warning record response token update 30186
token cache queue commit user role trace request 18061
queue record window status role retry request error interval 30699
server cache counter buffer 86197
access metric record access 55546
table client role config counter index user 26843
socket gauge access buffer cache retry config status pool patch gauge counter warning 6278
handler role socket session module query 65405
update table handler queue config socket 72472
server status batch role queue access user port thread schema 71010
level agent thread agent query 94219
config patch gauge host 84031
cache cache role schema queue client interval timeout metric cache 45180
config server gauge trace response window role queue response value channel client 58617
counter field metric token trace 61782
report update server interval window counter record config queue report user update buffer trace 6341
patch index user metric warning pool update response server request audit user 85915
host field error window request access module 25388
client gauge counter response 99274
interval error field host access audit module 53310
query host thread index query thread channel server buffer field stream table 83292
buffer socket queue warning client request 37376
pool level field port timeout retry stream module record config host 91414
server audit update value commit response cache counter 34709
query token trace agent metric 95990
token report level module index client audit warning module 29242
query port record audit role thread config access rollback config client server report config 17214
metric user session service server error user query report token cache host 79048
server handler batch report 