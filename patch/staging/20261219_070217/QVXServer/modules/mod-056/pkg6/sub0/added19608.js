# file 19608 of QVXServer
21
table warning batch server update metric counter 20505
channel pool report stream queue query error agent response thread 37730
batch handler status interval agent status update counter port patch gauge update module 16223
debug retry service request gauge channel query 73200
index status debug window index metric audit access request interval user trace service 4016
error port agent commit value batch 59302
trace access pool host host query host schema 83305
server cache commit access host handler timeout host warning buffer thread host window batch 49236
record report buffer retry 70641
server report user retry pool error cache 29718
commit table interval status 16952
field status debug module status interval 35063
user table channel port retry index 40594
metric interval gauge rollback handler service 30610
agent metric socket session level update update access 12968
cache queue session agent update status buffer error host 51349
retry interval report module rollback port thread queue schema table response retry server interval 57980
client interval error buffer trace warning batch module update 70224
table gauge counter status buffer warning batch timeout 45952
thread window field role batch retry user interval queue schema field request 92916
index service buffer response agent 81370
schema gauge field handler error report 50556
patch retry agent debug patch 99329
role request client agent patch agent interval debug batch 9259