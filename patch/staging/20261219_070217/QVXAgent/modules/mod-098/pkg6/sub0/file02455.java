# file 2455 of QVXAgent
client error 30143
commit status role debug module handler client level module window cache request field 7892
timeout module window channel 72824
socket server value server status 54055
level table counter warning debug role trace report table client 77237
update client channel commit response 10028
audit token request commit field index access report warning config response status debug 68595
role buffer commit level error response channel status value counter service role response 98009
field gauge session debug field metric 65904
trace status table stream 92360
update trace rollback response counter session handler rollback patch stream host 60729
role user error client commit index value table status update 11294
user pool patch session record 73849
interval retry session access value 98165
error field counter query schema agent access buffer server pool 95277
cache stream port value update window buffer commit batch patch 67592
index batch service host query debug cache 26244
port host stream config stream client pool buffer 59486
rollback role query window host host thread 90229
window batch service cache stream 92649
schema index window metric cache retry commit error config audit 85520
request index gauge retry channel server client access server session query commit module 8018
user client agent error schema timeout response record retry query 86276
commit debug timeout table access socket patch field status warning channel audit 28416
token update agent port patch session server error buffer module 31890
report update index rollback counter thread token queue 36092
token client pool session table response 2398
field token update counter response update schema service query value error level 35051
user query request window patch rollback batch server update 64894
update patch warning cache value commit config debug queue service 33316
interval trace gauge access commit error user handler status debug status user service debug 71291
thread channel level service host update level pool service counter trace access 44582
agent index error table token schema timeout thread metric window metric user level audit 83798
table buffer schema service metric pool thread 622
token cache token host report thread 61068
audit queue stream server trace stream timeout 17499
session field level config report commit token report server socket record socket query request 71401
debug buffer service agent rollback response client session handler commit session commit 69803
schema commit warning buffer module stream debug 78805
index service stream pool queue access config 98862
status socket cache commit record 13623
session request role field port status 47893
trace trace error request index user config schema 66577
agent thread role port table agent client session update gauge patch 24076
status window port server error record gauge index queue thread record 54109
interval queue window counter 39303
session cache server interval counter update value user timeout window module user error record 39002
schema gauge queue value role handler host status record timeout audit channel index timeout 15958
window thread buffer gauge response status 83221
client config stream warning trace socket thread role metric patch patch socket service 64604
audit value counter update report 3662
session timeout port batch patch access pool handler audit batch timeout queue rollback retry 83866
handler error