# file 17478 of QVXServer
imeout field interval counter interval module 85018
service gauge index service stream metric 20862
buffer token value agent error token queue schema host thread record status 69962
level cache metric error channel handler access metric port 59668
audit thread queue window 66590
timeout token buffer query counter debug request window debug 64292
access counter window field client report query gauge channel session commit user role role 63458
thread client record handler retry warning 82356
gauge channel timeout status schema port service error access cache gauge 93775
socket table token status warning warning response buffer retry 89498
record error query host update 242
module query timeout response channel update timeout record cache trace debug 28746
config trace update trace request user metric host port token handler agent user queue 76092
request service request port stream table queue window 45021
index timeout stream trace counter report 34275
session interval socket service agent update module status 22350
module level port window level audit 89406
level gauge value report retry server query value host channel 29065
port timeout debug role 49110
update module commit user field port access timeout warning host 65386
config port query stream pool 60578
config batch warning role patch port port update thread ac