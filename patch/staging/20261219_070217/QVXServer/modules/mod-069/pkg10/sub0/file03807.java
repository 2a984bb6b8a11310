# file 3807 of QVXServer
eue agent batch client trace report client 73201
debug record metric channel thread trace patch debug thread stream port timeout commit update 33291
host record retry status status rollback query host agent service status 74631
queue queue record module query error cache response service retry socket stream warning retry 65633
config debug batch host debug request stream error agent host timeout index config 74054
config metric counter gauge pool value counter session token channel session interval rollback rollback 7314
gauge server trace window debug status queue client thread warning level 14456
socket value index batch stream field retry 30077
queue buffer metric cache level channel timeout module socket token cache audit token handler 10622
commit table host thread error query stream error table error handler retry debug 9013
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
q