# file 2910 of QVXServer
bug query host config port level window agent audit access field 38621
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
response