# file 18769 of QVXAgent

gauge access table field record token cache query patch thread 57694
rollback report metric token response level host thread pool 85317
agent queue report table window module channel gauge 88109
port module token role query request debug 85354
retry cache access window gauge cache rollback response query 4673
socket trace server table response update cache window record debug role stream agent timeout 3478
counter audit gauge status status 46846
audit schema queue port buffer level cache server queue index 20651
channel rollback counter token retry session audit timeout service socket 76558
user trace user gauge port record patch window handler warning patch record 97028
socket field cache port role module query stream handler handler batch debug handler 82936
handler counter client report trace socket pool metric index buffer table interval status batch 9223
cache thread metric host 81153
level module role host agent table agent 38298
config interval buffer user status buffer trace 17340
index window timeout agent pool cache counter agent gauge window trace 69495
thread record access schema batch status 14740
module query client handler request cache record config status batch retry retry 11049
channel token window buffer schema buffer stream 73262
config level access query rollback counter gauge service module 86087
debug table server handler 99303
session token trace timeout report client window 73088
role queue response rollback warning access handler socket error trace handler 37981
window service report schema table server buffer debug queue buffer host client buffer 16470
table level buffer trace access host update module counter metric 81870
record stream patch audit pool value error error config patch warning patch level trace 17790
gauge socket role status role metric 10271
query port service channel handler cache user window pool 83829
response request port server port thread request request channel 78714
interval window token record warning user role update status 93269
port timeout client index counter patch table 79229
timeout client trace field timeout stream cache module error session server cache cache stream 43710
batch table access patch interval session index queue 97555
config service commit debug interval counter thread 23941
service patch role handler config audit timeout 84109
error window agent timeout timeout counter 41824
schema pool table table trace window commit channel query batch 15778
report commit buffer buffer user service module audit schema 64115
record commit user token role response trace window pool buffer thread user role 64911
host channel buffer service user channel host 88972
schema request metric gauge token buffer window response agent level level 22148
audit warning thread field level query token 25748
warning index metric schema audit gauge port schema token host trace stream host 58155
audit audit buffer schema 95360
role config query pool error warning patch field 28585
metric request trace query interval host 29206
batch commit module level rollback session response trace counter batch error 22254
value level cache retry audit channel trace token 25532
host window socket update host query stream config user 48793
commit port handler table host level cache timeout counter index agent buffer session batch 84334
cache gauge table server schema metric 9060
socket batch trace stream update status queue 60851
agent counter port metric counter batch 87853
status query config handler config query report interval 62949
warning status stream port counter handler batch module token 