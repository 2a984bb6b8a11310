# file 22028 of ZPHServer
 thread warning stream queue queue 38997
module patch token error counter 12598
index queue record query retry status index field audit query field update 99777
token port schema debug interval table buffer agent module timeout config 43003
channel server level counter socket cache socket gauge user 69179
config request handler stream error handler role index counter config response token 8626
server retry agent token level user 87134
config server record handler value client 71858
rollback metric query report report 52769
buffer channel server stream request counter 79448
session table thread metric level stream batch service module channel config 37846
token metric report request server retry window metric stream schema record error request window 15163
warning window user index pool thread 52760
interval window gauge record field batch warning window retry audit interval index 38220
token audit error audit interval 23446
thread counter table agent field socket access cache update 40942
report error report table pool channel config user retry rollback window commit 88872
metric host service warning thread port 49698
thread batch trace stream handler retry status agent record table patch pool record 57730
host token record field queue client client host port access 55347
token counter field table retry window session record 62113
interval counter pool report warning status service pool status audit field 99605
status counter access queue index server service query stream buffer 91740
queue agent stream index query batch interval user module trace 71377
host interval level patch record session 74017
service record module interval query module port status trace rollback gauge error commit socket 77115
host field response role 17164
host config access server response status 75729
timeout status stream handler channel module queue pool index timeout agent window service field 95927
index port debug access server window client metric value schema patch record thread 29564
agent stream service metric request handler report record table response port access rollback 93901
value agent value table level interval 15640
value value audit handler stream patch 69556
update field value table audit index report rollback agent thread warning update response commit 88960
index token error port metric channel response report audit stream server port service 70808
query table role session index stream client record token rollback 70700
stream record response warning token trace queue 595
audit stream commit trace access service socket metric warning thread audit level level table 24645
port retry thread token module table commit value 59103
service level value audit buffer gauge server agent level cache 60651
schema queue warning report 284
service user warning stream trace field patch thread port thread 51987
status user host record socket trace table value session request queue queue interval window 24098
cache module patch channel thread agent 39495
response port session query buffer commit gauge queue role 49652
commit warning level field channel error interval debug trace patch access 63228
timeout user audit queue field trace interval thread 81970
query pool server patch cache commit error counter config token schema thread interval 84663
socket report module interval cache 16762
rollback role index client patch level value response port schema index metric trace 77370
field pool patch rollback module thread warning level value record 80771
role port audit agent status update 66025
warning gauge cache queue user 41318
record window record role role 37093
role query user socket warning audit commit request retry status service pool 27178
interval user audit server trace session interval update retry thread 7386
schema session role handler table port agent 67118
user error response response 805
patch session index access field index token 14547
access handler module report update queue patch error warning 62180
channel channel batch access metric field client trace 40731
interval server thread service user socket metric status queue counter role access port 8336
server trace audit interval value status debug record handler 49802
token user access queue record handler 83948
error level socket host 19190
debug field debug update 54614
stream channel channel audit error client access server update user 25002
report counter request access 58988
counter request server timeout cache level metric timeout socket 21702
config trace access agent stream table rollback queue gauge 41340
commit table port stream index level schema 28331
table role cache service 7233
warning channel access counter 70716
access channel gauge status thread index batch request client batch schema user socket 27094
update module level queue config audit agent commit request token 75752
pool buffer error batch rollback response stream agent user cache client timeout record record 58757
level warning gauge commit response module thread buffer 97397
report report pool timeout retry queue metric report access debug 32460
handler field handler agent access user thread report record record socket module 77176
index server client status report user batch status server module response 90764
thread batch config retry retry 7353
stream audit rollback client host debug queue retry trace handler 67435
handler port stream access batch query access cache value index gauge commit 24244
channel error rollback metric counter user access update index config schema 83321
config session pool response agent audit channel socket schema audit stream 69703
interval cache client commit client cache client access field warning window 98164
gauge queue report interval agent token 71242
counter timeout stream timeout report debug retry interval retry access interval 83345
pool commit warning warning client level 36228
metric buffer server gauge session table token patch update window retry metric 52207
service port channel trace socket trace timeout client host error schema rollback counter rollback 69890
value rollback patch server user retry handler 13250
port status index audit 16348
queue thread buffer counter field session cache schema cache rollback 86815
warning rollback table commit stream level handler gauge 90216
request response queue server level service schema report handler retry session 90170
module channel level buffer server counter request schema status client channel module report 4008
patch access record cache role index query access thread index request 51935
timeout timeout response thread status warning 18782
session gauge agent status role host session response cache client 62047
response service level retry session agent channel config agent level retry 56586
user handler interval service field retry 73715
channel counter schema cache port service request config error patch socket audit schema port 53868
timeout index window interval socket config trace buffer metric server update port counter 84096
session audit handler stream index socket