# file 7688 of ZPHServer
r 1311
trace channel gauge debug 18812
request socket port session token window interval report index 29872
field table pool access user query gauge server patch trace 34169
access response counter client debug status 49893
session error query table report metric thread error 66808
rollback handler request agent user pool commit rollback commit report 92004
handler debug role rollback audit table warning batch batch channel record agent token value 48413
server warning commit field timeout report interval handler audit level channel index 82443
debug batch batch batch channel session gauge value user service 96636
commit retry update port retry handler value request 30650
channel audit token buffer level user metric handler 75766
socket field response retry 57557
thread commit warning index user service debug socket rollback gauge 99450
record session token warning access server trace access commit cache value response 29696
token config role buffer user report 30590
commit debug client