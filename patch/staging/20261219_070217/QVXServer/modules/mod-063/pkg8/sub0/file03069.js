# file 3069 of QVXServer
 cache access interval status module pool role audit port config status 57797
server server report socket agent service query token 81410
commit trace metric warning 41069
user pool handler channel access port audit debug 28318
config handler handler audit socket gauge 51922
port retry role trace batch server 38884
patch batch patch table queue 31696
field schema config stream metric cache batch config 56537
patch status timeout trace interval record status 36307
commit retry server config report value server thread buffer interval 58892
cache pool warning patch patch service session 75451
response role index commit 87936
metric agent client request retry response commit gauge update error 24113
port counter schema session counter module error query trace update commit value agent index 32258
request schema client access update service role server gauge queue query client 29105
port counter port level trace patch access query value session counter 78456
update error status stream trace 39916
server session gauge server client gauge status user timeout level server 91863
value user query queue debug host warning gauge table client 83107
role level metric token role field queue service config report commit window socket batch 28404
agent warning counter level audit error trace commit 29056
debug thread socket module retry audit socket gauge access schema module record trace 97954
error access server agent service status port retry debug value role request timeout counter 54694
user stream gauge trace error commit queue request 27097
rollback level session commit response status cache record report 94382
error batch session audit request thread patch request stream value rollback schema metric 10335
user channel handler channel agent level port report warning 62377
trace debug agent client rollback cache report socket buffer