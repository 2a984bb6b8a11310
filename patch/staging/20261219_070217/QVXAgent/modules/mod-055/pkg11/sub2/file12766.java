# file 12766 of QVXAgent
50
pool stream cache commit error 76263
gauge retry warning value stream report rollback port buffer metric buffer record 12727
audit commit queue response rollback cache socket retry interval host index error field role 42485
schema response service channel session client 43780
commit buffer rollback timeout client schema user token warning queue stream counter 64215
service config request table agent table pool schema thread status handler channel patch token 82181
token batch thread window host thread batch report query socket window level 54417
response queue agent module thread warning client audit batch retry retry 90620
audit role timeout cache host handler table index field 73032
port client gauge window buffer thread commit query 98007
port stream host schema pool channel 1524
schema stream role socket audit interval thread pool trace 89215
service handler value socket buffer debug response service handler handler thread socket 88410
index rollback user config commit schema report timeout stream stream 91157
queue counter port session 23084
role pool role channel gauge config module interval buffer 56991
cache metric error update field status pool window buffer port commit config audit 82300
retry buffer stream error config metric window 67646
schema value config commit rollback window buffer query 88405
warning status request access counter service request commit service response table value 28609
gauge role handler debug service config port 34550
queue server commit port host thread 23461
schema debug interval trace commit access gauge report rollback 4274
channel stream agent timeout client interval pool retry status index retry field 25600
handler handler report host stream pool patch interval server 32844
client config module token index handler role handler debug metric rollback 85813
rollback gauge window service host warning 45105
level window token value debug service socket audit buffer trace user schema gauge 80677
token handler index token batch module query response cache thread 78989
port queue table pool response client pool 83212
stream request index user index retry interval 54134
timeout record debug query warning request value commit service agent server rollback 24448
timeout value table stream agent level client module trace window record 78316
window patch rollback report patch patch schema trace config table trace error schema retry 2342
timeout batch window config 90734
service thread channel batch value schema batch 20730
response schema client query server config port buffer user counter service 3683
commit request batch pool value agent trace channel access warning level timeout 3553
debug audit audit rollback client client config host module metric field index 64951
pool config socket interval channel socket commit token handler 93448
commit user patch agent response server 49206
status role update batch channel buffer trace update buffer response commit update channel 4980
schema report window rollback level session user patch update 16785
pool role stream rollback buffer client schema schema 50310
stream index warning user user channel cache debug stream buffer stream query thread 8119
table client session client response handler module interval trace service socket audit 92469
metric user status trace pool rollback audit user window 12520
socket port service server agent 11812
role timeout module host interval 37995
status buffer value config queue role 42464
status warning port error host value batch stream debug schema commit table 35211
level update field config index port request role session agent batch session window client 48742
module service record update role host handler window session metric error warning trace host 44270
client counter agent token rollback level warning retry user config service retry metric trace 69053
trace status rollback queue session session token client record 13788
record module pool window audit agent pool token session config channel user thread client 46458
queue client table table audit response warning warning 26029
token counter counter role gauge service window port timeout 81778
field module user channel host status 23453
buffer port channel token cache service buffer debug user timeout access schema 90140
port value counter token retry index user request debug field config role request commit 9300
gauge batch access query batch schema cache module queue pool patch interval 34719
metric table request query retry server 27672
handler thread agent retry debug rollback server status commit gauge index thread counter metric 27144
servic