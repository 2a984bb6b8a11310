# file 6496 of QVXAgent
 socket 38589
error token client level 15593
config level client request warning table update queue client trace request timeout agent 98550
update host report trace index request module error commit buffer 40375
thread field socket module index batch token rollback server 85159
level value access interval queue response response index server query module debug status config 31916
record service buffer request access 66121
timeout channel channel warning 48184
request port thread user client rollback 1851
level trace status buffer timeout timeout audit query buffer user error 60100
rollback table gauge query commit metric warning response config agent thread request queue 32314
metric schema field request batch value config agent commit queue debug report session 95196
service retry request config handler retry patch 39365
token status gauge metric report schema field table commit thread server warning status channel 17157
index server cache agent token table 28619
trace pool session record trace status pool record response index 5653
status server level thread value patch 38162
request query warning table cache status 87112
retry handler timeout channel debug config 58651
rollback commit role user schema buffer 31765
gauge update interval queue debug thread rollback user session window gauge field window 93476
gauge session table rollback channel record pool stream 67311
service audit update queue queue client timeout field port client module batch record field 67185
error stream value rollback pool patch query thread client counter 27656
service wi