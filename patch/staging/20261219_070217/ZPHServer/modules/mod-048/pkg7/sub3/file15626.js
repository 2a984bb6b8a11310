# file 15626 of ZPHServer
sponse agent schema channel gauge 50518
patch level socket client 5209
client retry update response role client query table 70467
stream module access agent handler table queue token gauge index queue report timeout role 81210
service index retry window agent query service buffer 50410
request debug timeout metric rollback 69859
server host pool counter queue request index role level port gauge 39466
agent port socket gauge audit schema batch error host rollback gauge 96611
metric gauge config retry trace 25051
cache access retry debug port patch server interval 43663
handler port report table query rollback schema patch channel gauge thread request schema gauge 28519
level window pool update 84038
role user status patch interval role metric debug channel stream 95176
rollback record debug port field commit buffer counter table update 87672
warning request request record query index warning schema server 63055
record cache host record request trace agent response audit request window pool config config 82969
warning window service rollback window trace level 62572
service level metric thread field batch window index retry session 40538
config pool commit socket error debug gauge handler schema query pool index 32694
error response thread agent audit metric agent warning 36039
agent report window thread access window patch report debug error config 5195
stream user report value status handler debug queue 1670
audit patch agent patch channel value 56496
patch session host handler buffer metric token service field table schema access buffer 51503
metric debug query window debug host retry field 54438
level stream batch token timeout level handler 91701
buffer rollback access gauge host patch report 70166
user value client field handler service module schema pool metric interval 89159
host value update service port stream port 72763
service index buffer queue patch record user batch port con