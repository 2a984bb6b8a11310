# file 17010 of QVXServer
sion 37085
module pool counter server query response batch agent counter host client 2439
pool interval value schema debug 73588
interval error timeout gauge service status 51644
record pool thread socket host port access record 61674
server update stream channel field audit server report config thread client trace window 79466
metric retry retry table batch query service patch 20411
warning retry debug report access table query agent request 7456
value metric channel channel token 35709
error socket timeout value token audit pool config 45324
role config agent report cache 35245
channel index interval service commit schema retry audit client interval module channel 44965
debug socket thread interval access agent session response audit client token level counter channel 69134
server buffer agent channel update metric metric value update server 61142
socket retry agent access trace thread role table socket 45059
socket handler buffer retry warning buffer commit config 94405
debug client commit queue interval service stream status stream queue thread 66314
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
host level query counter buffer interval audit module table response handler user table socket 6857
session client stream port window server 89417
record update buffer window service user gauge record buffer handler buffer gauge 20044
user handler host host timeout access agent session buffer debug record cache record stream 24033
warning trace value retry stream metric server port warning client 39283
socket agent error response service commit 99718
host server patch schema schema config module role pool 12090
pool window role port 43490
channel channel level batch update window session handler handler 78187
debug update config timeout 56526
channel gaug