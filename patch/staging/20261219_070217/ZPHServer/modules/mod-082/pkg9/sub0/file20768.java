# file 20768 of ZPHServer
ule error level pool server 53432
retry service handler port session client gauge 88328
buffer update commit interval handler field request handler window record window record request 96543
config session patch field 1243
role timeout debug report update response agent window channel agent config audit 16725
pool field module client user audit host 81014
thread warning commit host rollback error cache table metric queue user 79710
request batch user pool session module client agent window user socket report access 69737
module access access commit server access host 40962
audit trace trace interval status trace timeout gauge thread table channel response 1597
batch token module gauge retry error pool batch trace gauge 58356
record session debu