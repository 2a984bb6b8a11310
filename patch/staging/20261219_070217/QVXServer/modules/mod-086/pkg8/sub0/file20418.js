# file 20418 of QVXServer
ery update buffer pool report status 10680
user debug query debug metric service warning buffer 86483
field request patch role role index service thread counter buffer cache interval socket window 92712
value access cache access value record 28173
config query server debug patch gauge rollback socket report buffer debug value metric index 41931
access commit client socket debug status server retry config commit index 78676
buffer patch pool record cache batch debug debug schema 59981
thread debug value stream record schema patch 39379
host timeout level channel request agent value update counter handler retry 50457
status counter host index thread session handler patch client report value field 77483
trace window audit status role field session commit status host token gauge host socket 32624
agent error token role session gauge port audit timeout pool 29040
buffer channel pool pool field token 34114
commit report channel request index user server report pool 9553
counter host socket channel socket error debug update response module 7712
config window gauge trace socket socket field channel record 34220
audit commit warning field session metric counter session trace 43025
schema channel port value client socket cache interval 11255
agent audit cache status buffer stream commit warning port 80109
audit metric value session record window debug retry 97754
handler handler value schema module table report 28672
status user queue buffer counter 22183
pool index stream response value index config 71021
cache timeout port stream batch pool service error request module report service 99891
response stream record patch rollback cache level batch counter port service warning warning 1119
token batch socket config window report 33746
token cache status warning 90960
port server stream audit status service timeout table response table record 97069
gauge gauge token error batch trace socket config 32289
window service token agent stream interval batch counter pool role 52789
role counter cache module debug config response audit 84194
gauge token level host response schema record field warning handler session warning patch handler 13158
port schema metric channel rollback thread query config status 99797
audit window trace cache value service 63437
query trace time