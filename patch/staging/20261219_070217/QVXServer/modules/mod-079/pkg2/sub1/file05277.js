# file 5277 of QVXServer
er patch stream thread trace table 11332
client warning port handler service 63761
trace index status thread timeout audit cache 90291
token report batch audit handler batch gauge queue update report interval update error record 45134
schema report role interval 2305
index query handler warning pool queue gauge 7947
warning report channel timeout commit patch response handler patch cache schema port 29378
gauge counter interval timeout warning table role audit service debug query trace 92897
trace field thread role cache timeout channel agent queue service 75892
query trace table update gauge 12890
role client timeout field client interval record response response schema 45589
commit counter batch session channel request port channel report host batch user 33181
client module user user field module module role patch trace audit thread schema 79718
pool port role counter user 22863
socket user port channel 28132
handler channel buffer trace patch patch 40345
patch batch index batch token service debug query user response retry report response 32720
request query service error request channel request queue 10664
table pool gauge timeout timeout rollback 81766
table port cache query report response error 70484
cache client socket session gauge queue level 63501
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
module trace update query value commit gauge request role debug index 6967
role rollback value client thread token batch service 51975
queue status handler field timeout index metric thread server 3629
po