# file 3700 of QVXAgent
ema 71329
field cache queue window 10799
client report thread role token config counter client 515
rollback rollback server pool table service batch level window retry 81711
debug response module access level access thread thread schema audit counter 53744
retry interval config buffer record 30049
access queue commit commit access thread index patch 31391
query index window warning record response token metric buffer window commit 7347
table response socket rollback config session patch rollback server token rollback schema rollback 6440
role batch audit client report response config stream 64656
session timeout buffer session 12484
pool audit socket batch record trace warning pool error error queue 92303
index host window cache socket stream patch error module config error stream 79524
value client metric request 15954
socket report commit report token request buffer server response timeout trace role error 75450
client batch gauge cache stream audit config metric 70039
port index status request timeout field field thread report 22214
metric access port handler 70966
agent commit socket queue patch audit timeout queue pool rollback audit 74689
role socket commit index status cache audit batch buffer window 19890
warning window module commit server report 87448
pool cache session table session channel retry schema config session 50182
port table config host index stream index socket access session 59303
module query server counter service record stream agent ga