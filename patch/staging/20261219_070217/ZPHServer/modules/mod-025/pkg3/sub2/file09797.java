# file 9797 of ZPHServer
t error config port session update rollback session module metric 1413
thread patch access cache rollback commit role value batch rollback 46116
report token thread client warning config server value query pool 2762
status host gauge rollback access value 81753
session user socket batch rollback 95901
value agent cache pool stream 19017
request update client module socket value response token 60854
query channel socket table channel access 77371
warning rollback timeout host gauge role buffer patch server 22440
role query schema trace status 12707
service server schema warning patch index role client queue debug counter agent port debug 41264
socket rollback rollback request schema 52651
index patch agent host commit batch 24918
batch handler gauge timeout trace service user server service rollback token 57394
module socket buffer session role batch request 47912
rollback config retry level status warning stream error level queue value interval level 46444
client counter thread table value host index response queue socket module error index 30150
channel host warning host token request warning report metric 97137
stream schema port stream retry query window timeout rollback client counter window port 51654
p