# file 18070 of QVXAgent
 thread 66314
index buffer queue agent cache batch batch access cache field 5335
cache session status server access level 99192
token record query warning stream cache window rollback thread counter retry queue socket retry 30699
batch schema response batch 46925
table service level error config trace client window counter window socket audit update timeout 59503
cache index update config host field queue interval handler rollback config timeout 23986
socket service field metric socket 23650
audit level handler agent 83802
value pool socket queue service batch handler window window counter level 95508
trace trace report response 6653
rollback port thread level trace session warning update record session gauge request schema 44360
report role pool table 94844
field service rollback status record access value user value trace 78667
host 