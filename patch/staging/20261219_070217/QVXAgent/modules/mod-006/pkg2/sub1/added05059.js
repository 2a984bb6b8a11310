# file 5059 of QVXAgent
ndex metric table port debug interval debug 23872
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
service pool module role field channel host request update patch 3095
server error pool status error stream query commit service 97271
response schema token record retry window cache value trace module service role metric 90501
rollback schema port status client metric session cache timeout audit status trace server 848
error user warning query access trace config 14083
client thread window user report user 42301
batch level schema status index batch timeout request timeout record debug 80252
schema buffer token role queue client server port pool trace module 11244
audit interval counter audit counter patch agent level buffer value agent index retry access 58009
request debug schema retry retry thread buffer access batch agent metric 43586
stream report patch warning patch 22525
retry host audit thread audit channel socket config service warning module trace 20074
batch buffer error audit debug warning 78091
gauge user schema retry value interval pool level metric 82580
pool handler response field batch index status host warning 88248
role level handler gauge trace field agent token update stream 25561
rollback host access server buffer error cache 24297
status request batch window host schema pool pool socket role token 37586
timeout query audit report table handler user response channel pool module rollback status audit 73858
agent thread error service update report response update channel report 98769
status report table schema channel queue level level rollback 77693
counter user queue stream socket agent field retry audit socket rollback record 65217
error retry record field thread access pool access counter rollback access schema 46188
handler thread socket trace service socket metric response queue status port user debug 7286
field rollback queue table socket audit queue interval 64021
value commit user timeout service agent 74334
config config error rollback warning buffer socket debug field report access status 94390
retry level commit port 46388
stream cache metric port cache channel 9029
pool retry port user update server stream table audit stream response role server metric 30758
counter service value handler audit stream patch response stream server role request module buffer 94090
schema port timeout index 8982
batch token schema socket config 71911
response socket response patch status token patch metric host queue module schema field value 6151
status audit warning field value record handler error audit value response field 29514
agent agent error query rollback 51529
stream error commit token rollback pool queue retry 63291
value stream session index cache value response schema role batch 20963
pool token token socket 87797
service token request socket response thread port rollback cache level 8680
warning agent request level 4395
session thread schema thread rollback window interval update commit buffer value role 20466
report socket request port field timeout debug interval response host channel interval 59073
error token interval access counter pool 94111
handler error cache retry window error 21679
record module handler agent rollback thread window agent channel socket buffer 80526
request update buffer buffer 9766
token table error trace metric schema access index 15213
gauge pool audit retry user response role audit counter access agent server 44929
thread record commit cache timeout table interval report user 44322
access buffer record schema timeout index access handler patch stream handler 61148
counter interval rollback agent buffer handler table rollback thread gau