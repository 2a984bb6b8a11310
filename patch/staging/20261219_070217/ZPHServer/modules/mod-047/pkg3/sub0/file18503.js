# file 18503 of ZPHServer
rval 12336
status audit value request field response gauge module 51583
cache query batch user thread response record buffer counter agent 31454
level agent update level token response rollback session counter handler client 90711
handler timeout value queue field rollback table handler counter client 21302
trace request audit schema queue queue channel 48296
port stream window level client queue 63706
response interval config cache field record buffer socket audit schema server report thread 89063
session config status record query service record stream 56246
handler thread interval retry session pool socket gauge buffer user counter module 66742
status audit record window counter report client port patch module rollback rollback gauge 91646
config status server queue session batch retry stream retry warning user rollback role report 22895
service gauge role request session socket queue 36826
response field agent port query queue handler queue cache 85963
interval pool session index retry debug trace channel role 82492
session thread schema access metric status stream queue query retry 72441
timeout socket port service gauge socket 93895
user warning audit server index patch 82189
patch host cache error status service index 63916
request channel audit audit user report rollback 33053
level warning interval server field 3521
warning module trace session request timeout update record agent 38697
batch schema agent patch server user update record pool 64156
report table response server access server buffer value update queue 88034
request service server level server schema 8879
socket counter gauge level report handler thread server 53980
request counter session config access retry stream config port 23451
token request retry cache response counter host access status index update patch record 74556
user module commit config error response handler timeout index stream 9334
status update table table batch server report patch 4311
gauge host handler timeout metric channel table handler update 47129
response audit patch schema config pool stream debug port channel 97070
access query query trace 88621
interval user warning error field window value 73540
report channel batch thread user interval trace interval patch agent value port 68011
value record agent cache value level query batch status patch level value 37564
trace value warning config response channel gauge request agent 14181
interval field access service patch metric request role handler level 26307
interval rollback server patch queue buffer cache pool 25288
audit retry response trace report client queue thread 77408
thread interval window port response access status buffer warning response timeout 2500
window counter queue status error debug port counter port thread index gauge report audit 57469
token retry session table thread role 43867
role record server audit request value index access batch server 71439
batch thread socket gauge trace response port pool warning audit token 13176
user module server interval 71222
field interval patch token field error stream field stream 91367
session interval user counter batch schema session table socket 75699
level access value cache level 77469
index handler gauge trace buffer request update stream field config role port report 43136
buffer gauge handler config trace channel 33878
cache error stream index warning interval metric port level level trace access 2804
trace update patch commit handler report token debug commit user counter role 30298
channel access access thread response host retry token gauge handler level counter level schema 5607
counter status schema record status agent stream index 64563
window warning service status interval audit commit config handler 8275
window service patch batch field trace batch 27535
agent port counter status metric 74602
field socket client window counter session audit client gauge update pool trace timeout 72963
schema update retry service trace handler request debug commit port 56185
value agent warning response 71430
warning report thread agent agent schema module timeout commit config 37838
handler batch index agent error 53410
module patch value status server stream host record port status window table 28762
role server debug window index warning response 1609
module agent query audit module trace index update trace index pool stream response 50742
cache window handler value window handler config agent value 21349
user request warning interval access record record port audit record update 47936
report socket server client gauge index 4756
agent port socket user trace status stream pool channel handler warning queue service host 44081
client handler status timeout access socket 37956
buffer thread interval session counter access 3680
agent client gauge report role cache value pool level batch table table 7733
session schema debug host 12443
config agent role timeout role role request window schema warning 39317
client schema report token window 65134
counter value report status token metric index 40994
client session cache patch window buffer client thread stream record 52225
value debug server retry commit access gauge schema record cache 75006
error status server session client report window 81326
retry socket status buffer value gauge queue commit timeout trace 59812
session config status value window service counter status 34689
module request buffer cache commit window 97024
buffer table host table interval agent patch update debug pool buffer 81307
request update role buffer 57445
service schema schema cache 87143
port client level handler metric field buffer 74563
record user port update handler metric gauge module patch report client channel client 135