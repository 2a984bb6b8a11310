# file 12274 of QVXAgent
 handler retry debug 9013
user role queue level pool role retry window 18652
response host warning level stream audit timeout window cache role module 50427
patch update index interval user error field server schema 15338
status client config field 98442
stream level field host batch access config service thread access access 98701
service handler module channel role channel config error buffer report audit interval 68182
socket record audit token thread cache warning interval response 80903
role level module response queue handler access host pool update 32184
record commit channel user buffer retry patch record port trace server response patch client 55856
token index token config buffer stream session 86617
value module trace agent schema 85002
table table user handler queue value 76673
host service retry timeout commit metric timeout 29879
debug config service request audit timeout channel 23684
service socket module module stream window debug thread trace 82505
counter request warning metric interval port interval stream table agent trace module 73473
commit buffer retry query access gauge update status token report 24723
schema channel token value index config table query session 55280
level user socket field interval table session report server 1883
queue metric thread server batch port token interval table socket server debug 98740
timeout batch value config role channel module timeout server request 73526
query queue stream host token 28585
access port error port metric debug counter update commit trace gauge agent table table 11036
user update queue update gauge metric table request 32847
retry cache commit server record field rollback channel value server channel value record buffer 23226
token level audit request stream error session thread module batch handler client schema rollback 92305
window window debug timeout index servi