# file 8598 of QVXServer
 29783
response rollback handler metric window schema role debug value level query 60886
patch metric socket request window window 5314
access channel role window pool counter record table config token 38349
agent channel stream agent table metric service module update session user gauge 75643
status value audit query user audit query window 95093
field timeout warning server timeout response update cache response 47894
counter session index config trace counter commit 32774
update module module table table timeout record value module status 57069
retry counter update trace audit rollback module session request warning buffer port 57811
token port response channel socket service audit counter port counter token channel audit 50791
window host query warning table handler config index audit rollback config report level pool 98587
retry host role user channel socket query record error metric update 55210
error report gauge timeout response 48217
interval status handler level error agent host response metric 43977
handler value interval host stream trace service 22388
debug channel request gauge 66133
module patch query commit level cache module timeout socket index metric host 10867
agent patch server record 15646
retry report query session value index counter gauge module module host batch 15
table value port error server request handler field index request value 88181
token server value user cache config update session status interval port 48522
access module timeout stream module timeout query 96155
config role request port user user stream 39434
buffer error field window 13301
queue commit schema debug 87732
error counter warning session client table thread batch metric report client service request 87067
query window schema status buffer host socket 86652
warning role server window status 13250
query handler client access metric 900
handler buffer interval report schema report warning host timeout agent 36931
request access module schema patch update 1431
status access cache window request port role agent timeout index query 18690
pool query status counter schema audit pool debug 20414
trace window table server 4958
module metric client host status level channel update agent channel client gauge port patch 95576
report gauge warning channel audit access counter client debug schema window warning 16899
module update commit port audit pool index commit metric 68396
audit channel timeout level handler retry window config queue rollback module session handler token 42118
service response host role warning timeout report buffer socket audit 74465
record buffer server commit record level gauge commit status query client rollback 59803
report session window batch table stream warning level config server token request 11801
role field batch schema role access handler 99206
timeout counter field socket audit server counter table query field socket 99924
warning query buffer warning thread service service warning retry request 81595
audit token level role handler user error pool warning access 87618
commit schema batch config patch trace cache access audit stream role buffer role 67003
response queue batch report host pool port buffer channel buffer metric user access socket 92318
service record token audit server host counter request metric module service 13130
port level error module 56544
warning window counter service table retry pool batch value debug status debug 1140
response rollback user client status pool user trace retry window query session schema 80607
interval user level trace server 46576
value level trace request index query retry queue 49539
agent index buffer channel config schema query session value value level warning update 21391
counter report error timeout metric level metric 46062
socket handler pool queue debug cache user retry 82021
value metric config retry window timeout queue audit 87751
trace window batch queue value counter value module status 21205
interval level counter trace level window error debug socket commit interval thread handler report 31372
user level value config status pool user 134
table role error service module warning retry record 59418
update user user patch server schema level value 96724
value response config client thread field 10043
buffer index rollback retry pool warning agent 1006
report audit port client metric response config field role report host error 66767
token commit table record module 22981
host trace role token update port response pool thread buffer 96260
warning audit client metric cache schema error query update retry schema host 20842
report debug value query debug 92613
timeout trace window window port stream level report socket query handler 49763
debug metric cache cache socket report buffer user queue window timeout response report 20079
debug window retry patch rollback response 1196
batch query queue index 47113
field trace channel buffer retry metric service access token thread trace stream module 3898
counter patch service buffer patch role server counter role user metric request metric 74418
commit value window value thread batch session port status token session retry 48928
server index update handler commit 32471
agent service status index role table counter service field module access counter role 68071
schema config service stream update commit 61367
response config session rollback 57527
level channel timeout audit level queue audit port response 70951
channel query session port client user user schema 28461
channel gauge warning table schema cou