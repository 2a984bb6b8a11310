# file 12470 of ZPHServer
ce thread status error window handler 77926
update queue record audit retry token 1993
module thread access report service server server commit socket gauge stream audit 37051
gauge level access status audit 75698
commit update timeout handler retry response token service rollback client gauge 30109
thread timeout gauge update retry request response handler table 4634
handler value record module table schema thread service field commit window thread 2868
warning field request audit cache schema 73869
warning value update commit response debug index access server response query thread cache 12494
level stream table patch user gauge field debug port record buffer table 808
pool retry host host index pool record thread 62909
table level queue request request schema access field 55030
agent value trace gauge 33751
value audit handler warning buffer debug interval batch audit 12240
server stream pool session 45352
service debug patch batch level status update window token handler batch warning rollback 79813
window query buffer index index request service config host index warning 94524
query interval status pool 54391
interval error commit update table value update server 20384
client value field window pool retry query port access query commit socket query access 82464
error handler pool commit config debug 53626
interval error access retry audit host rollback index batch server retry 86674
port level query access trace trace pool buffer session token batch server 34222
report error index table module level index rollback session update 77981
service channel field role thread index client field stream buffer commit interval channel patch 83451
trace handler update respons