# file 57 of QVXServer
ache index response module rollback audit index debug retry 89163
client index response rollback query server warning module retry counter client debug config 54557
timeout patch client user schema audit buffer counter 52736
record pool metric queue trace pool access host config patch agent value 43482
user user access session batch access user patch user level access level client commit 80061
user report update patch agent 84834
retry update module cache channel token queue host 56690
cache level access debug trace patch query report commit buffer 73672
value interval socket index 36829
host socket channel commit service table handler buffer user client index batch cache batch 90042
config port stream timeout token queue retry access port 17927
client report request session 29491
error host trace socket status client value session patch 81809
