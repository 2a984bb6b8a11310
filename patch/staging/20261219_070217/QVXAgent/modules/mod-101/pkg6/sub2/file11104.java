# file 11104 of QVXAgent
nt socket access cache port host index metric user commit commit socket 30619
client level table window socket gauge session request schema window metric stream config level 10482
window user window schema service debug 98396
module warning channel error rollback agent error 37734
update pool audit pool 59331
request patch buffer debug batch 5187
server index audit role config port rollback service buffer agent commit request cache access 68078
audit handler retry audit patch rollback 87667
schema status commit channel interval agent metric cache thread 59684
token timeout trace level socket debug cache 59087
server channel interval value patch 77922
buffer rollback value trace patch queue access value role debug buffer host handler 62408
commit server retry queue metric patch queue window 90154
value report trace gauge 21737
port warning agent update 