# file 6323 of ZPHServer
ndow pool gauge interval 30719
status timeout index rollback module gauge service role session cache agent gauge queue response 46130
handler gauge trace response response agent query config access status gauge metric update server 98981
config patch port access gauge session access 83647
user config config handler token window gauge buffer status trace port pool 54033
cache retry stream server retry metric interval audit 14352
record session update handler warning rollback channel gauge 82776
rollback socket index channel queue stream retry retry config config level port pool 79159
client table thread pool 74554
commit agent request handler schema 83730
queue interval error audit agent debug query 63584
socket audit debug agent error token update commit 57505
gauge gauge schema retry service access config thread patch access cache 59495
level service socket error window handler token retry 78375
handler report status warning buffer 49070
debug commit batch counter record channel host queue agent batch value 74485
pool rollback report value thread schema error agent 2696
value status pool client query cache batch server gauge schema pool level metric socket 76913
buffer request index response handler commit 6798
schema warning gauge batch field host trace status 81901
stream channel index queue server interval timeout port patch 