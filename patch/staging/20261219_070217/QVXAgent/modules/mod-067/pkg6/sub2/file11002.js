# file 11002 of QVXAgent
st 71205
report batch gauge server record gauge field buffer retry timeout rollback stream 33356
buffer window response patch update 24950
patch batch audit gauge stream cache 23870
session status access timeout record client thread response service warning rollback interval debug 22609
window handler patch access query service module window request rollback record port pool 67425
value agent commit cache service thread session client table server 49629
role channel port status 85463
cache field query query window config audit schema gauge batch session config 25014
trace metric field service batch audit server module config table 96757
interval retry query token value trace service stream 52864
index gauge role error gauge value client index 73995
buffer stream socket access socket thread counter timeout role token thread access 58424
agent role field cache level stream queue socket gauge buffer error 51989
channel host cache thread queue client agent timeout timeout 44850
retry role patch service stream client role rollback status 34895
user error user channel host audit buffer stream update debug access server 5494
access token status interval status 45919
token rollback request patch queue rollback record response queue 12208
query thread retry thread field buffer audit query 21362
report agent host host module socket value field 73620
status module level response request role rollback index window 50907
report socket commit agent rollback report session role 52733
handler client batch commit server service access field host handler 27957
thread thread buffer agent stream pool field channel field request request counter 24675
stream commit trace thread 7657
index batch response config field counter index gauge trace client timeout 2355
thread socket client host timeout cache interval 29408
error queue index thread config 95098
socket timeout token module client status service field thread service 88504
batch request server stream service retry queue report gauge report metric role 40592
client window token thread service query host metric stream port queue error agent debug 73148
trace client module request audit rollback thread query queue patch 14004
index metric service stream counter port level table window module 13334
session index channel value window warning 22328
trace session cache interval metric schema user buffer 60004
token warning thread channel client role index module field field index service timeout rollback 27087
interval rollback query retry session module socket module socket module token 3129
warning batch gauge audit host window window 13469
trace value rollback interval client level request 77477
metric patch service response rollback patch debug schema server interval report report pool 3565
stream access rollback service index metric table port debug interval debug 23872
socket field level access queue debug error commit report module debug 11415
table retry service rollback pool report response 88088
service warning counter role buffer agent status interval client access patch socket 86465
query commit window cache 26929
config request level window buffer interval channel counter handler service user thread access 7957
pool pool host record queue record queue trace access 779
timeout queue field update error thread schema level cache record 46218
record buffer batch pool port index host update field socket gauge agent 13001
error debug window level warning gauge interval response role handler 51518
thread module user session patch token retry rollback timeout 38414
socket stream port handler counter 55471
metric cache access debug metric user response retry server trace value channel client 39103
module batch server pool timeout queue report module 74378
service pool module role field channel host request update patch 309