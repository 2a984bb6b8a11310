# file 22520 of ZPHServer
evel retry value token 31131
port thread commit port audit record response stream error table pool audit audit report 70108
trace index session level queue 94026
retry channel level token metric 28721
module client report pool module query value 21505
table interval pool commit 87979
report access stream update queue channel access host table 22618
client timeout client server request query 57894
module value socket timeout access port patch report warning batch stream window 74179
commit rollback request field agent server stream commit request table client value cache update 15830
batch status patch index buffer audit batch 97084
report role record window 2836