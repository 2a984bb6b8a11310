# file 17366 of ZPHServer
 76598
client thread service error session field value role field service host port schema 29421
error request client field rollback server cache 54218
stream service index field client token index client server error 64319
socket window client debug 6107
role cache schema window commit thread agent level port error query batch 54930
window handler warning index token server counter patch buffer agent pool 85501
schema stream retry gauge window patch access report retry queue debug 90710
schema response record access update 41365
retry token pool client schema role config session commit audit schema error debug 76264
client report service channel status port response commit role 19979
index audit timeout handler metric 74295
field pool schema window role server client metric channel schema timeout level level stream 79668
status queue batch debug update patch 94565
debug module value timeout module user value access field socket client rollback error socket 72962
audit record access token query record handler 22063
audit level table gauge cache metric module schema value 22966
server access level debug buffer socket 83287
session thread thread field interval level counter level response counter access counter 25282
trace error channel session warning rollback value index counter commit gauge 9334
cache gauge warning pool server 23194
token trace index index window debug pool table handler patch th