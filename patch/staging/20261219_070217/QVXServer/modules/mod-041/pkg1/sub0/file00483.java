# file 483 of QVXServer
ack counter port request thread module socket interval window 41055
schema handler stream cache 34944
report user host patch counter module queue table user index gauge index 99675
warning trace client response buffer commit counter client host trace thread 11942
port response buffer interval client channel query timeout handler debug pool update service value 94888
client schema port access config config host channel 65160
window metric cache debug error patch pool session service report 72087
channel queue agent schema agent cache access timeout token user service stream 48825
gauge record module retry stream thread role rollback agent rollback 67188
trace queue host table query field host report record interval trace gauge 35319
level queue report pool socket batch debug field table patch 28943
queue thread record level index timeout index module user warning request query module interval 88647
agent rollback report warning index role patch warning session 3261
handler schema client window interval record warning field 44951
stream debug window session token buffer 73371
error channel socket value 52559
query module debug patch cache index patch client handler port record 81556
retry gauge report queue host stream table handler counter 61160
user error queue port 47367
status role queue update schema 71566
error cache client record field session channel stream report timeout buffer status update 93411
session response agent host server host value report schema 94296
query retry rollback commit role thread user window 14640
token channel rollback socket host client report report access config pool stream metric 8522
value client socket status module buffer timeout window value update 68365
client commit queue warning debug cache service service socket metric 21383
counter gauge value token index port value record module status batch 45677
field buffer level status warning debug token 58303
stream report update counter 53576
level debug counter schema level handler audit 97327
batch access query client error record cache 70167
warning retry update response 7606
pool response batch timeout access user gauge request update patch user metric response config 73706
report pool trace module 64472
report user status handler 89625
trace buffer metric audit cache 29105
module commit service queue gauge pool value 19819
thread sessi