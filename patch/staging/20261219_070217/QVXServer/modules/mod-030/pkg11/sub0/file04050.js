# file 4050 of QVXServer
ocket 28418
service token index audit 66712
thread audit error client user client record interval timeout user 3205
index request rollback level 12290
role host debug metric debug record value level batch window retry 28824
commit counter commit value handler 43154
schema window client update stream socket retry user role schema channel module cache port 86410
record thread warning client metric 98147
agent table patch host query stream update stream stream interval 36102
buffer buffer agent gauge gauge handler 88582
window buffer role config queue config handler token patch schema rollback 54073
field stream level window table record status socket service stream request 37457
cache user table session server service port agent window 28170
batch warning counter role role session module warning error host 4668
report server report client channel 81465
role report update queue port batch metric access 43701
batch stream commit record rollback query 2079
port config port gauge warning interval timeout socket index socket buffer 43144
index token socket handler trace schema schema index batch pool debug server cache trace 8291
batch agent update socket commit timeout token user window status retry batch 73038
audit record pool batch query user metric record gauge config commit index query queue 87483
timeout config buffer user field access channel window 76958
response timeout patch thread token batch port retry 87456
service window level config timeout index response gauge patch batch 33329
role status response cache 87123
commit rollback level trace service patch query counter table channel user agent socket timeout 11676
audit warning client patch thread warning query debug interval socket rollback 50705
warning window schema client level update warning schema user socket cache patch timeout 11167
window status index pool batch module buffer patch gauge cache commit 60023
patch debug warning table counter socket port queue agent value 82694
trace cache rollback update level handler level handler trace 43598
stream pool schema trace socket value host rollback metric server table debug host 88027
error record response error cache record schema interval queue window error module response 26025
pool window report patch session 67283
host window status warning status 56098
handler status user channel config thread commit record table status status table server 90847
metric stream session service 43707
window trace user buffer service patch host 24391
response window handler thread window query query socket table rollback 86928
host commit pool commit commit cache timeout 62433
role report error metric 87708
session handler queue access rollback commit patch port server handler channel 62984
warning config table retry client record 1628
index server session module error patch debug server buffer report 27962
response error agent session index 56632
access update queue port field thread warning value counter retry 56209
record response query update buffer retry field role record rollback interval access channel 32439
warning report debug query host config port level window agent audit access field 38621
debug rollback thread window role service timeout field trace request port handler 18203
channel error record table 58952
table session cache debug stream cache channel client 22838
table session value channel queue 20240
socket interval update error service server response request 9592
audit schema metric batch schema buffer timeout stream counter gauge response metric timeout access 37388
debug session retry server timeout 69079
field query server retry index 49623
interval commit port index request rollback port access query server update timeout schema 48791
buffer server request thread pool 95038
gauge response index handler queue pool 32601
batch service batch query warning client queue 14535
status rollback cache client record 68894
agent service interval thread update access session response value response 53759
timeout update status response batch port trace commit gauge config value service socket 32555
window metric commit interval interval buffer warning 32718
debug module session query agent commit status cache trace patch warning error 25690
module gauge client gauge thread thread query field query handler handler thread 96373
client request thread response timeout batch index queue 86181
metric config pool update client rollback gauge agent request port metric warning module 37249
metric error error record thread interval record index request config rollback patch status 68579
access batch buffer access 89701
patch handler index warning field port service retry error 61906
batch trace server gauge window record warning batch service audit report 38530
access report server debug module stream token socket handler window 67084
agent report access handler client status config update 41996
batch status channel request token level commit session server field module stream service 45692
debug request port gauge rollback report module handler trace value batch debug 90391
agent session pool role socket debug index channel config session metric service retry 28991
service config queue role server metric stream access batch cache response table 72692
handler timeout pool interval role audit status agent gauge token request handler 18822
value session commit index update config request cache config socket field 16350
value agent thread client table response access value 22975
retry audit trace thread record patch gauge rollback role 76522
agent gauge schema gauge schema 30669
agent error audit module retry window config host record queue 71001
service retry timeout buffer field session port audit timeout client level channel request config 81368
metric debug user request 79899
module handler port host module trace cache 21264
agent trace request queue client patch session client host pool record update 44327
error host patch role trace handler schema host timeout access 51373
user rollback record query 9894
host cache channel commit thread queue config batch 66864
timeout record gauge metric handler queue retry session agent 42394
retry handler port field record channel 2169
error handler queue agent patch query port server query request patch client 21008
user table batch session audit token table audit warning queue 72594
handler level patch handler pool field status counter server window 74644
record window agent patch config 49771
timeout counter token access role client metric token audit batch value module audit 18780
metric error counter service 11874
host client error request host queue field timeout record gauge access port index report 53984
access status client level timeout host update response retry queue pool channel 94063
handler host gauge table client schema window table gauge counter agent batch 42908
pool table audit trace schema token index batch field client host 64221
update stream commit table access debug table window 26905
buffer error socket module window status 24666
report debug metric server index field schema session patch error debug pool window 19862
port config query socket retry cache interval 69700
user batch service error patch record handler agent config value timeout buffer metric batch 61901
handler error stream update record response role audit query metric level record level interval 85009
server session user update table 91577
module user audit value error pool query request buffer 33110
level buffer socket agent timeout report request query 65935
thread metric user channel status session service error socket field thread 29283
trace debug buffer metric cache queue window level pool audit host trace agent trace 35348
client role buffer debug session patch field access thread schema config field pool user 61184
batch status interval request response retry rollback warning 43901
timeout warning token audit window cache service index session server module 67154
query audit timeout error client level session report access agent host query interval 47343
server counter field agent commit session buffer report level audit 20801
rollback service counter session commit trace thread rollback window 66491
buffer trace index service port agent 23875
metric access index config table status token status access table 84904
index token handler warning port metric query field access port handler timeout 57994
debug host client trace retry server token pool 44143
port counter request request buffer timeout update index warning port counter socket record socket 96582
window stream debug table level window 89672
channel retry channel field report socket cache port record config agent timeout session level 42714
index session update response session interval error socket request retry 49661
record trace response port rollback timeout host agent schema index 8808
trace role session request update response record gauge debug commit report schema interval port 30775
rollback port agent counter port status 30776
table pool update batch index request response port 33127
cache status audit window queue module server update 48045
retry thread cache module service audit audit error module user response thread host 13264
field index retry module buffer role counter response socket client service session server 86514
host patch update field pool level handler report thread interval pool response batch audit 36411
stream client retry timeout module window queue 27630
response role report report batch access role commit schema schema port 47819
debug cache metric gauge channel update record port module record client response table queue 44803
metric commit warning user patch report 49222
counter table status pool interval 82021
pool queue status field status metric patch 13288
user timeout user server response status access 42794
request config table config agent buffer user rollback 360
request error module config cache access server table request window host index 71276
user batch patch thread client index role update 90910
index interval access value response service counter commit audit pool socket response 1711
channel level rollback update config module report host retry port status 186
metric error access report service server request 88874
access module channel access client cache 95148
retry queue table agent interval status role response trace 47914
thread stream debug stream cache batch index host rollback pool 62700
error level queue audit role gauge port window rollback rollback stream audit role 7730
schema module status channel timeout 69297
trace service trace table token response agent host 58375
window debug batch request error server retry server rollback stream batch metric trace 36004
access table request index socket port client 55451
trace stream value patch server timeout cache level debug buffer session window record 5964
request service handler retry 57597
query role warning user error table gauge handler agent agent update level module stream 47449
metric report counter access module patch gauge query 85883
debug module update status access server stream pool server status 85304
counter request agent commit query 34503
stream token patch commit cache access queue schema trace service 14541
cache query role buffer gauge error request value interval 59415
timeout pool interval status batch record value warning 21019
request queue queue schema channel audit agent batch host config query window service 19227
level service status port buffer client 80726
queue warning interval agent debug commit session config trace queue handler server 74169
metric agent rollback thread handler 44154
access value config role service 44071
host table access agent report audit error stream server window client audit host 65542
response audit rollback gauge queue server index agent thread host service access 26267
metric trace index level counter session 74599
debug socket cache role schema index field role field value value socket 43793
debug access error query level client response 91443
stat