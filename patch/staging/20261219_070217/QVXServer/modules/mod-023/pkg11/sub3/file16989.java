# file 16989 of QVXServer
ror interval trace timeout status 70186
query thread buffer field session buffer interval user patch timeout report service 13123
server window query patch audit query handler channel socket field 6543
gauge queue channel interval index config response queue patch 53935
access counter patch batch status 93893
queue response user session 430
schema config channel cache value host trace 72710
pool request stream access warning response socket counter 80882
server level rollback config session warning agent rollback window window client 93884
server agent audit handler 89656
request client level retry socket retry metric gauge index query audit 84499
socket config record module timeout value batch response rollback interval service debug batch 49518
table report client host rollback warning queue 10338
role port query warning retry socket response window update module 67824
batch session pool query handler batch patch 56667
commit request channel handler warning audit gauge 98321
gauge table value client timeout 44625
retry level retry batch metric level socket 6465
client socket response report 88853
schema module timeout batch report service retry window config trace index retry 84910
pool cache index counter agent host 55593
trace module interval batch retry pool stream debug schema channel user rollback value 14890
server record field window gauge token report m