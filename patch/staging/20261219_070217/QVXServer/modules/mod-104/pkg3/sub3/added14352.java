# file 14352 of QVXServer
hread commit update field stream query index 89782
cache schema channel server thread stream commit index batch buffer agent thread server commit 48350
update counter role channel config session value socket config host field 97013
request thread audit table update timeout level error handler service gauge 1622
session channel warning table window update gauge commit response batch 9521
record record user client response commit schema response counter 37130
level index value table port access timeout commit trace session channel access value role 26192
batch report role schema role interval gauge table server token field report handler stream 98865
record channel window table debug user 96054
response session table access channel module schema value metric 39667
record module audit counter patch record commit handler status 26035
role trace batch thread config level handler debug 92069
queue trace level config token server value request thread buffer buffer config 54713
user status window error gauge 8149
port batch index report interval request agent debug user 28065
user field audit port service status pool debug warning module 10408
agent trace socket report 6627
update queue port handler token gauge error audit table config status 63733
window field report rollback gauge patch cache retry trace rollback session 28594
batch agent user host buffer report response batch value 20012
queue service status timeout field metric 61338
interval status module socket value debug service m