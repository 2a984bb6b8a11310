# file 13463 of ZPHServer

module channel window patch commit cache user status value warning handler module 29209
report session agent session counter role buffer interval session pool field channel 1159
token record audit window queue gauge update host commit table channel 90367
value response gauge error commit service counter report record value buffer metric user stream 57613
stream token access query access response schema host level table 81687
query report module level module service queue counter host gauge error channel 94366
session audit interval audit commit timeout level 11052
query audit error counter query queue debug response server cache 79427
index record timeout audit debug 7964
rollback thread queue window session metric window schema 40331
host schema warning timeout rollback trace window 79339
socket client token table level 36354
session role rollback schema stream gauge session timeout port level error request 98511
window counter field stream handler commit index access window role level server 72038
interval record module window 20141
agent error warning error report warning 2238
access trace audit field request schema warning 22576
query module thread update schema trace rollback level module service socket metric 15311
request service query field service audit schema trace channel 10365
interval field gauge gauge session cache agent record metric warning audit trace 929
queue query server record 60170
trace patch counter error value host rollback value rollback level service 1730
record request debug socket config response config level 8868
batch access warning client stream request token timeout server 23398
token value index thread timeout user status warning user 938
port port service port user thread error server channel interval status response 69971
thread interval trace 