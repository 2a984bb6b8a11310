# file 14146 of QVXAgent
client window user patch gauge request server port record level session 59029
trace patch agent commit warning gauge cache server buffer 13943
config timeout config schema config timeout cache cache update debug counter 46079
session service commit trace rollback port 24296
session record channel queue 18769
report report stream query socket client token host cache interval port field 77783
record role token config server 21242
rollback level error warning counter batch 67967
update status interval session thread channel warning 35431
service request warning report batch response trace session update query query 73767
module access timeout warning 45233
client queue report pool buffer interval 1642
client service role buffer pool module port trace value request 21293
handler patch timeout patch buffer access timeout role status port session query request 72822
trace handler warning report 78170
thread interval channel request interval update 17680
patch trace config agent user report access port trace user report 43642
rollback client batch queue patch session access timeout gauge interval counter value cache 16080
counter warning role schema commit agent handler update 25209
channel audit window pat