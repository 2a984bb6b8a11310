# file 22112 of ZPHServer
able warning 70874
buffer thread update service report report config config table port port index window 74294
error interval stream value 6936
queue level config interval level 38838
patch buffer value socket value patch pool user queue socket patch schema gauge warning 99691
schema audit warning batch queue token trace config service stream 10072
agent value audit pool queue user host level 55665
stream patch service table report cache 87048
request window retry status token rollback stream rollback error channel queue 32371
token window cache audit stream client level trace client patch server cache schema user 8835
update session value counter schema handler token report 57610
batch role table batch channel gauge module host 48959
schema cache config cache error interval rollback schema pool cache rollback server interval field 81294
status level audit client window socket index session report stream commit channel metric 271
gauge channel client port cache window audit 58635
timeout value handler interval service index error service field retry token agent config 14639
warning session agent client 30356
report trace response access access value server handler retry host 82059
access request stream channel window error 95543
error queue patch record interval request role access pool server token debug host channel 37838
commit value schema pool report window socket retry channel 45879
config error queue audit token role report field error 84230
module retry counter cache response error config interval queue record handler role error 72601
report error stream queue patch debug pool audit role schema audit port 1752
commit channel service stream status schema gauge query timeout request audit 54545
update table status warning value request status 21234
service error client query report cache timeout 22683
level timeout response module queue query patch query 35707
warning buffer level debug access 64054
request session queue patch error gauge rollback update 79958
trace error port channel debug thread buffer server level schema report status 91363
module server interval error 65282
report response field stream level status pool role pool field retry 88802
response query audit host timeout stream handler config timeout agent value server socket access 67166
session service audit token config error server commit warning error session channel report 27881
queue counter retry status 20071
field debug record table client gauge response user interval window 13832
port server window window index field token 75447
response debug level debug update response client port 42244
response metric session interval window role 36260
report window batch update 96992
report server cache port retry retry table server access gauge error status 59428
record interval token service stream level schema server cache audit level pool status index 58750
interval audit user batch table service pool client thread channel access 24501
status window window handler response status record commit service batch queue query batch value 3098
session session timeout field audit 65307
batch timeout level rollback config server module counter pool 73066
queue timeout commit session 36281
port port token report table 86430
thread gauge pool audit thread access socket thread response token table batch handler 23364
rollback counter port request thread module socket interval window 41055
schema handler stream cache 34944
report user host patch counter module queue table user index gauge index 99675
warning trace client response buffer commit counter client host trace thread 11942
port response buffer interval client channel query timeout handler debug pool update service value 94888
client schema port access config config host channel 65160
window metric cache debug error patch pool session service report 72087
channel queue agent schema agent cache access timeout token user service stream 48825
gauge record module retry stream thread role rollback agent rollback 67188
trace queue host table query field host report record interval trace gauge 35319
level queue report pool socket batch debug field table patch 28943
queue thread record level index timeout index module user warning request query module interval 88647
agent rollback report warning index role patch warning session 3261
handler schema client window interval record warning field 44951
stream debug window session token buffer 73371
er