# file 14932 of QVXAgent
83
service request port value status 41401
role port user module value warning warning 30480
service status response client value table handler cache debug agent request interval 11713
socket access metric index gauge user audit access index gauge timeout 77176
index role index access 47246
patch trace rollback thread port agent query 6738
config update agent index window record server warning session token response error 51387
counter patch host patch index window response agent metric host table status 44027
config debug status counter agent channel agent pool metric batch schema session table pool 76056
config table cache buffer level gauge role 16377
status module query value status client session status update thread metric window handler queue 15566
client config record server record server status 35940
queue status port access debug socket buffer record index socket commit 20819
host warning index thread access config window port metric token session update buffer role 68433
server socket field stream socket server pool gauge access service stream index token trace 28889
debug index host service server gauge config handler window level timeout queue 48071
value debug commit user batch 65158
session service schema channel stream 76117
socket timeout port field table 15399
session timeout update config stream gauge service level queue 29685
socket pool value batch host host server 2628
error error handler audit cache request pool patch role status role level 8403
status agent batch server port stream server schema update 9682
batch table record role 14737
window record access record thread agent host query gauge server response 63761
batch trace user pool buffer port session rollback field session config 88459
pool status value metric schema retry host report commit patch 41308
module response user field client request field commit status 14712
host socket report host patch buffer request port query record agent 80679
rollback interval commit session query token patch 51092
field commit thread query timeout server window error value handler cache 86209
token window value service session client debug port port field agent config 47547
trace report gauge response queue table config counter role value audit host update audit 49902
metric schema client session 44938
audit stream patch commit thread response response batch field 27806
interval user session query session error agent 24179
timeout audit schema update level status 63017
gauge handler pool record 8061
index interval access commit table channel config schema record update level metric socket 55780
config role field service table error retry 4141
host role trace retry buffer access token user 66469
stream port warning report server counter queue retry commit access report cache 62352
table response agent buffer metric gauge 81096
error status status audit session rollback handler server rollback socket agent interval user 57783
field query channel role buffer patch 43755
debug handler host error session trace client request token service config response query counter 41860
interval rollback metric update handler field access queue status window session batch timeout 30551
config queue warning status session handler request cache module channel client batch queue 16496
session report error commit level trace 21156
buffer trace token debug timeout interval service request socket audit port patch queue 40742
session client handler pool server metric gauge access error field port cache handler schema 1782
handler status service error socket window 31486
metric error counter role 96706
error metric socket cache access user status stream field batch audit window rollback commit 99733
server rollback host role record audit thread buffer session socket 44196
status counter gauge rollback socket cache socket window channel host client retry schema service 50719
batch token rollback agent query interval channel timeout update metric batch thread 16097
trace gauge timeout module user 82745
channel token role batch error 57716
port session value queue commit queue response response patch trace 7457
access host gauge table batch cache table 