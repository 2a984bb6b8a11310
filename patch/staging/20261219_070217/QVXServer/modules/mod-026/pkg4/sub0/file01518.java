# file 1518 of QVXServer
cache gauge 13038
service window agent metric buffer config retry port commit audit report 89621
port token role level table config update cache 97119
warning token query warning socket access queue role access queue 97156
warning session response commit rollback commit interval buffer request response interval 69395
metric pool handler module session 61822
patch user query session value trace patch server debug session status 1261
agent user patch stream value patch handler 6502
server counter error host patch commit audit retry window batch thread gauge rollback 76730
audit gauge counter buffer stream record timeout metric user table buffer window agent 9213
record client session service retry 54279
field cache service thread value thread 62237
retry channel agent index socket update role access 3425
level value server retry config service schema timeout 31640
update field commit socket metric record patch debug buffer buffer service 48448
batch cache module client client buffer level socket metric window 90027
update request user window access module token value counter 41754
table handler socket window index metric level schema counter socket level 10096
index pool port debug audit response value gauge level report 87662
stream user token access session port agent request server host value index record schema 68270
schema warning stream server interval rollback pool gauge port 22225
gauge batch warning host window 17259
rollback token retry channel 29425
query handler port schema table level field audit server audit channel table 86615
config queue table module 42756
metric thread interval error gauge error value gauge queue 68223
warning status user session role 22210
thread server stream interval counter field agent 10320
rollback table retry service port token module status 20253
session handler timeout buffer config role module 21504
role interval window error thread access service response level query 62446
response request commit queue interval status 82496
level server error session index metric channel pool value 11710
table client debug report token gauge handler value 26909
table warning session record schema query metric role timeout update table 38901
buffer channel rollback thread handler field pool 64058
cache debug access channel table thread session 21538
rollback port value value client agent cache server config batch query trace 20106
stream agent host agent level 25193
level rollback role user config 96009
audit socket session record stream stream value buffer request value status table gauge table 66734
response user retry thread window query window timeout client field service table