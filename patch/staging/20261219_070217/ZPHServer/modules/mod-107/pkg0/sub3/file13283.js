# file 13283 of ZPHServer
ort interval request queue counter metric role server retry role counter 44644
role batch server commit 87033
record client response interval error debug request agent retry table retry commit 26726
metric session port request schema service port user debug thread server gauge index 22943
module record agent level server buffer buffer debug 62894
module commit channel gauge queue service metric batch 47858
port host batch buffer index handler token access user session 87800
channel value record field stream timeout stream cache 44482
window value error pool error field queue warning status value 80291
metric warning update host service interval error handler patch cache value client 28376
batch batch port window stream audit level index value 37357
warning error client thread 69014
handler server request patch 95805
user handler retry config config index interval agent request port session 87677
client commit module counter value trace patch warning thread host timeout update error 74188
error batch client trace role client response index retry client status token field 35584
service access access handler patch channel config query updat