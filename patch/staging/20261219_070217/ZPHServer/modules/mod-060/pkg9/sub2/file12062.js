# file 12062 of ZPHServer
port index report interval buffer 92315
rollback metric handler counter 92586
socket server queue access metric audit timeout commit patch record 36778
report module error batch gauge audit value field service commit index queue 82789
rollback socket agent role counter 87203
queue host module index counter error window patch response warning error role 6823
record counter role counter batch query table rollback window error level config module record 47260
queue role status counter interval retry user request 86217
status thread stream trace 56401
service channel token config patch user role gauge module stream 28064
error update value warning window gauge module cache schema gauge stream timeout 37117
client queue buffer gauge client query debug port service timeout server timeout role queue 48850
gauge metric access table index retry handler debug server report debug host debug 58347
response query query timeout server agent handler table error audit thread error port error 20854
user role schema warning debug 30372
rollback request rollback access error table counter role patch rollback warning 93900
thread session stream table retry trace warning 16630
service audit status channel response table role module session audit 69544
service batch port service 70621
metric debug cache config trace user request buffer field level queue agent audit server 62028
agent serv