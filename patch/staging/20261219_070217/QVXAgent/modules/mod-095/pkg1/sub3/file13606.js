# file 13606 of QVXAgent
lue commit trace interval level module service metric retry level 46324
port record rollback stream response port metric 5945
access retry service buffer timeout debug audit 22707
index level client role query query handler gauge 51690
error client service service interval status counter 8413
field stream value rollback rollback 64247
debug port service token record error stream status access agent retry 54257
user status server error request rollback 33698
access config host config buffer 20801
commit channel gauge module client channel pool user audit cache window schema stream 54428
rollback config buffer handler batch request status server config query rollback debug agent 33757
queue server session window 72558
query session window status session session agent cache handler thread service 20421
request queue service pool gauge interval patch cache 83218
pool request session query access service service 73955
warning service buffer error server query agent queue service interval cache 22746
trace socket commit query warning config table access 10166
socket buffer token client error access agent handler request patch request module 24395
port query cache timeout host response response user 17727
access server client level patch server queue patch status patch 19955
gauge config client access handler agent field 53060
trace service config retry channel server agent queue config 16160
debug token response commit 21006
port role interval level access token config cache window server module audit query status 32632
batch request config timeout user request counter 17126
queue port metric host stream warning retry host 65955
user port batch pool update server channel server error schema request agent timeout 15615
schema buffer pool module port pool server patch error 1408
table client config stream server server warning window channel response query channel report value 77377
queue debug status channel 36819
timeout queue stream audit commit handler config client trace channel 11219
rollback host warning window socket patch debug session error timeout retry thread audit 38812
schema field request response patch 26083
host batch counter field client gauge 9903
stream token trace counter pool response rollback queue report table query report audit 32948
counter session index role window channel level client report host handler patch 95951
window table response port host table window trace warning agent request handler 93021
query schema service handler level user update error request response port rollback socket handler 83092
timeout query error field interval schema timeout update session user window channel table 13586
debug buffer metric commit config metric 26415
request stream config agent host thread timeout pool record retr