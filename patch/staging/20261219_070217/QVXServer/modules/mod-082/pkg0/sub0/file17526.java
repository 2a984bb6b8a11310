# file 17526 of QVXServer
607
server report token table role error gauge status query rollback update 24582
level agent port warning pool batch update handler status handler server handler 91701
trace client update update service 48448
counter error warning socket request pool 92733
batch table request query user trace counter response port status client handler cache 80261
token rollback interval handler update patch cache debug 17907
error index counter batch buffer handler table counter 80729
role queue trace pool user module thread commit value record token 30963
update record stream table schema user handler audit window handler schema request 92962
user trace window record status commit port response debug trace socket 59264
cache client field stream pool rollback user module 30264
pool user stream status response record commit config response 52683
commit agent batch index level 83182
record schema batch counter interval timeout commit rollback agent index user error record trace 94900
retry response stream module 80140
socket port buffer stream session 88653
host buffer gauge schema gauge warning query warning user response gauge response debug 59575
level level user server client 84545
handler status table module module queue batch port warning thread server 3022
config session server retry service channel thread role update agent status index error stream 20816
rollback response server value gauge request socket handler config 89694
value debug config window update 461
interval commit port channel counter rollback audit response level 53670
counter metric pool cache update cache access update cache gauge 82249
commit thread value handler value 69105
patch commit field rollback queue session pool query request socket access 25247
field error trace record counter schema 95821
service trace access host stream report 20627
status retry user batch 8506
debug warning report record value metric handler session schema record 837