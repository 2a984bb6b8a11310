# file 12993 of QVXServer
it config 53927
debug commit session service 80444
buffer table user patch query warning record table update error 93173
value field table debug debug warning socket queue schema retry config metric 45165
client field channel trace interval query commit status query batch 86371
schema rollback timeout cache field counter access client host gauge status cache 27296
service response schema counter 52918
session channel response socket audit config update index commit counter request 58385
value cache retry port channel rollback audit debug update request response commit cache gauge 99225
report handler trace record gauge table value port 79007
buffer gauge rollback pool thread commit update field stream query index 89782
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
user field audit port service status 