# file 17191 of QVXAgent
dow batch request window agent error record interval pool table 36233
config counter agent retry error service agent 97112
module request cache commit status counter access 24888
thread rollback timeout access thread schema server 51495
audit rollback config request queue session trace user port thread audit metric 64069
token query field config config query user session pool role table socket 13393
socket interval index index value table host role interval client agent retry access handler 34213
agent query commit retry update error response host cache channel 42149
batch request field trace cache pool commit service schema session 69099
field trace session channel agent response port commit patch metric 73686
table patch field module metric commit pool schema retry buffer index error 66589
level access warning stream response token 28804
role request stream trace report rollback pool user retry 86321
timeout batch service status audit patch 20584
value service pool cache 74712
agent role retry access audit level request 61266
error access interval cache table stream report audit agent patch host 82052
ta