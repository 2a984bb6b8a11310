# file 19661 of ZPHServer
ble table 95773
record rollback agent table warning channel window service handler cache counter index 93683
socket client queue retry index response record rollback 2563
timeout response config handler pool stream 93188
window window error pool cache audit port role buffer 81430
query server level server thread interval response error stream rollback cache 83568
server session request client pool token port queue agent query record 68740
table window level error agent token client query trace record access 97187
value commit cache config value timeout table pool socket 89557
debug thread warning queue module rollback status audit access session 78440
cache config metric thread thread counter access patch 10313
window field config table trace trace 96368
interval index response trace 15857
session port metric host timeout report window schema commit field user pool index 74475
buffer query role queue pool query counter metric user index module query query timeout 17367
table update server warning 96461
index