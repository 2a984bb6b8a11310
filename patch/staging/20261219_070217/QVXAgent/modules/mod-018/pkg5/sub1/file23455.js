# file 23455 of QVXAgent
ken batch trace debug service client queue counter schema value timeout 91172
pool server timeout module config query gauge thread 11271
rollback access debug stream client buffer trace patch table window module 43171
queue index port agent report field interval session 61531
status warning request query interval 20860
schema index retry retry warning gauge pool buffer request server config request 59682
stream value table record socket batch interval 60943
request socket stream commit batch module access metric config role user 7903
module retry host report user 83373
channel buffer client commit access interval pool record 96518
update user query host 15568
request thread error queue queue config window window level 59867
session status error retry service 733
po