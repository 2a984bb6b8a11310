# file 20893 of QVXAgent
llback debug config cache 36067
update request channel agent table handler queue rollback record 89663
access config rollback value level user index user channel module 99049
cache service request client role client warning handler pool agent socket role field 94453
stream server value audit client access access timeout stream counter client 10104
value handler report commit error status queue service channel thread 91569
audit service trace metric role buffer config handler 14352
debug window token handler audit rollback value record port update 41283
window window record field session module pool field record rollback status 2021
role table status server client buffer table pool field queue 3179
queue socket warning patch channel cache user warning counter 55570
debug warning query agent stream update update 8451
report warning config module channel config access batch module module interval error field gauge 57450
config stream schema record metric window buffer 86506
stream agent audit value trace token patch commit 94265
module stream service status update update access server queue interval thread client index 11416
trace module queue metric thread config counter warning debug table 52456
retry socket warning response batch 30601
queue timeout field metric client warning queue 43452
schema host value host timeout status commit metric buffer module token timeout commit 22441
response cache commit request retry batch interval patch 75695
access access stream error query debug warning table client request port channel 7121
token role session debug report retry batch warning error counter session value buffer 73427
response access table audit port role channel 36188
trace handler session query queue counter 51369
rollback client interval pool response window 3829
request request level warning timeout audit rollback window server thread 24689
table metric counter agent trace table batch 86606
schema server value window buffer thread schema channel level thread 92092
handler value audit request role channel module socket 72576
warning value port queue timeout response interval commit thread 91875
gauge error access stream channel thread 26119
module buffer buffer rollback interval cache handler 67131
index debug buffer report queue service 47329
value error query counter rollback query status channel commit commit 21027
session server port status trace port gauge 10983
commit trace client warning status 40469
error debug schema table 93763
counter queue patch cache module thread timeout error token 24509
interval rollback error gauge retry query queue 43431
buffer counter gauge role 25645
commit host level user user 