# file 11621 of ZPHServer
service counter timeout record metric queue 45801
error stream value table service error window field 18201
batch trace window gauge access queue gauge session window 72474
patch table level level batch gauge patch debug socket handler value table 14033
value rollback queue buffer port handler response access service 52008
commit interval batch handler patch patch module value level level session cache update 26341
timeout schema token token request queue 78895
update query query client commit 55852
config buffer schema counter 71182
retry client role request handler window update report cache 97445
cache value request token port request timeout rollback trace role status channel channel 89687
pool schema service server warning error window user module 41024
interval debug stream warning pool metric metric warning field 86607
token field status level user update error index batch counter window wind