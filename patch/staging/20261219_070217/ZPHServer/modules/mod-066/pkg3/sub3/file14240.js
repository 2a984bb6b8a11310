# file 14240 of ZPHServer
eout handler status token 40786
query server request access gauge channel schema 81766
counter status gauge config pool buffer trace thread agent retry interval 83950
table socket gauge host config status thread interval user server 33172
queue record audit interval field client thread buffer audit 51251
request cache interval debug queue 12187
session server response table 40001
agent stream metric warning queue counter client level record record host warning 68782
record user update client user gauge update service token 1518
host queue handler thread agent agent interval audit debug warning error trace status 82537
query module audit socket request commit interval buffer role request port report 55915
update module port trace metric handler report socket index buffer 32775
schema port counter buffer buffer table error warning token client audit value agent 91627
host metric response level 91639
table patch retry config 57076
thread pool token access response field module role debug commit batch buffer 89242
client timeout buffer interval window status module stream 28562
index cache socket rollback warning stream error stream agent retry timeout port 9711
thread batch config buffer stream queue audit 66494
trace query thread table channel debug 65294
batch channel access session metric pool config 9770
window response token stream 10350
host request queue module 58561
role channel audit port commit metric level pool value query config 3992
channel interval level server window socket 86839
channel record interval query 89022
queue index channel config audit commit 13259
window queue table request schema module status buffer buffer trace port token request interval 78051
retry commit queue window counter gauge value 69180
server config channel batch buffer retry metric 31109
module update retry trace level 76167
server client error retry gauge session field warning socket 85225
audit field update batch trace queue 52931
token channel pool commit port audit update handler metric cache field client error query 70496
client metric access audit response 36627
client request batch rollback timeout port report client error retry 78310
commit query table timeout metric 82831
batch index role status handler record cache debug warning port query 31825
index host field request session update thread value 28321
handler level response config stream error 53849
rollback session port audit counter gauge status interval module value 17456
client pool patch session response schema status timeout record debug request rollback 92748
cache queue update session record queue value 43191
counter service schema stream interval rollback agent 64429
rollback trace thread commit response value host metric record handler 25817
trace retry update patch counter buffer commit 35459
retry counter handler report session interval warning warning module channel host gauge 19420
channel level rollback level debug timeout access stream metric token session session 58371
update update cache session schema value index audit commit retry field thread 93564
service token client rollback request 48537
record index access table patch user access gauge commit thread record 25039
value service batch index error trace gauge config socket port channel schema server 24057
module client handler table response channel response pool gauge pool access 63072
server rollback window pool client record request warning 42945
request record agent table query buffer retry config metric status token cache 46150
service pool interval audit gauge buffer trace handler level 99553
response timeout thread stream 41594
value error status record batch service role query request session error 80193
counter schema schema host warning queue status 22493
interval counter handler record service level 7041
gauge module session patch timeout status window host client module interval window level schema 82667
queue port metric patch value warning rollback 2352
handler response channel status stream config 31266
gauge host index record request query host queue 25138
record patch index handler 75078
debug warning channel rollback agent agent stream index cache commit index patch 40451
request channel session module error status patch handler agent warning trace query 73010
level access config status user schema client status batch request 50748
access client token timeout thread config service client channel server timeout window 7674
status cache queue client batch commit warning batch patch window 87036
update token query handler batch gauge buffer counter handler window 98692
service queue handler report thread socket port agent channel error warning status update 31026
trace rollback cache gauge status timeout update host thread 25313
config client interval thread level gauge port 32813
query update schema queue status error field request handler index window warning queue audit 9391
field role status request request rollback schema commit debug patch table handler 89836
field module request interval 27833
stream thread client host trace module response request token error 72371
access cache table server 41463
report queue error config socket report user 28351
role stream patch table schema retry interval 83404
patch config retry window request query token 13330
status status thread config patch query thread gauge token warning timeout 67218
value audit module record 15367
agent audit audit error status buffer 75866
pool server batch audit commit service 4988
update metric interval thread update value record level buffer query metric 10806
thread config counter server level token 21545
channel status batch server timeout port role audit client handler gauge 6973
warning rollback level debug gauge server table channel metric role channel 98452
session client user request port host thread buffer 87263
counter access module cache agent role report 37136
field config rollback socket retry session record 30312
error update patch interval 27367
cache report index level index schema socket config 51793
retry server client user report access record host timeout rollback rollback 94938
request query batch token value gauge 39272
record module trace report query 74429
service config agent handler level token update service 73199
pool interval pool commit user stream config status buffer field 92230
cache thread agent status role channel cache timeout buffer 2324
table retry host socket client 50214
retry role config commit commit role field batch index config 48723
schema audit query cache level record service counter query record field interval 97797
access index client rollback request 75378
host metric schema role host client metric config commit handler module batch config channel 23001
record user agent agent timeout patch buffer trace audit commit status 24618
pool server queue error handler gauge commit interval role queue rollback 61430
index config server user counter channel query config 42284
client schema buffer audit schema index query debug channel value gauge rollback patch 34587
role timeout table request timeout 44343
commit handler handler response counter debug request 34253
cache port patch counter audit pool module table 29391
counter commit stream session warning schema 62885
audit agent patch access interval level queue error audit window audit gauge 71918
handler stream audit user buffer metric audit 39298
user error client gauge 76771
retry server rollback window config socket response access buffer timeout 90088
commit stream window rollback request warning agent access report 7269
agent report schema counter server buffer value update queue module 54396
module module user socket host queue report token 40263
response channel index commit timeout queue table access pool 25853
update channel window token metric handler retry timeout 1641
gauge batch handler agent token thread batch window service 89914
counter gauge field audit stream pool debug socket 24831
module timeout trace record debug schema 5440
commit warning response metric batch timeout socket update schema buffer 26692
role timeout response record buffer counter status gauge index 20625
channel handler role host status debug error window response 75699
module patch config access module warning update request report session value rollback debug 51867
queue token channel module role 66137
table token window update trace config module role user gauge 76085
update access service gauge handler trace client trace host 68667
index host port debug stream record schema status warning token schema batch report host 74149
host field batch rollback service buffer handler module update stream host 92937
host report value audit status access level host status schema config buffer 62892
port thread update error module timeout channel buffer schema report pool service patch channel 32146
handler client gauge window 94928
gauge role schema error session request 27678
module audit update buffer pool gauge batch 43809
timeout response debug agent response buffer session 93256
level channel gauge metric trace session response status user 64447
host patch channel token thread port user query metric metric query patch 33055
cache host access timeout update update 1768
user config commit request status 88007
value update level query agent access 88767
schema error audit pool session trace module record config request debug 84743
module record client debug report client index rollback module buffer config report audit record 95593
socket counter index batch 79145
session record handler agent record query service stream warning update 71033
interval rollback update socket socket schema cache server gauge gauge metric 76641
session warning server audit status rollback channel field window role handler table response 10028
counter batch port batch buffer service rollback module response port error access counter record 57194
role stream session retry timeout error update socket gauge service 78225
host response queue client timeout role server update 58354
gauge value service interval stream module table port record schema status 40108
stream gauge patch error window patch thread counter 85425
timeout user batch channel schema pool warning value port config request report queue 18009
service s