# file 6850 of QVXAgent
ning config channel 85500
socket retry client response thread field stream patch host 52160
patch report error value retry session queue field index 94336
access pool gauge handler request update value table user 53229
trace field port role access token server table port debug channel interval retry 7103
retry window cache request status client cache query thread rollback stream index 26555
trace interval pool field error record client schema field 33019
schema schema role config channel schema index port 12959
client service user service response port error rollback thread module queue 10665
module window table error cache record retry channel commit queue interval response buffer port 17407
batch service report audit audit handler port commit host 75314
channel module query role handler window pool commit retry thread module table timeout agent 46831
schema access queue level config commit warning gauge cache field 23788
level rollback agent debug timeout window interval host window 6752
table query commit config token ind