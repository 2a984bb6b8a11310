# file 12641 of ZPHServer
t session gauge queue level 63501
schema channel buffer queue audit request schema agent queue patch query status queue schema 94108
trace handler request interval rollback request audit metric queue channel queue interval 42095
role record access counter client socket session warning port 24783
host debug session access client 31144
queue stream server access value user client report 44895
server buffer token module request 18642
level commit response debug audit index batch channel debug trace access 80294
cache metric client batch pool counter retry queue timeout value 27056
cache batch thread session request interval gauge server cache port access cache 51652
update port pool patch audit 18130
pool socket session module retry server query host report error record 1057
thread module table response server gauge config 47392
rollback audit service token interval agent 23572
config rollback counter patch rollback server patch 29838
client channel metric pool query config cache session rollback audit field 6110
interval request value batch batch buffer server field commit port 23657
trace channel level request gauge handler cache field user value 60590
buffer handler retry metric token channel thread cache 59344
token cache token field update queue debug 82954
audit stream update user counter 53226
module trace update query value commit gauge request r