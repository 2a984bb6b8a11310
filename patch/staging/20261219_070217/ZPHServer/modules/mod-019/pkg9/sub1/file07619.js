# file 7619 of ZPHServer
am stream socket status agent report user 41505
cache access warning request token 86690
host error token token port client user trace field batch audit pool 98047
queue user trace index server trace 27063
warning patch report value 25170
rollback query stream timeout socket 52870
port session value schema access retry audit timeout window record role 24208
token host status window metric value schema window service 87670
pool buffer warning retry 61630
module retry queue status server response host stream agent retry window 494
index port session record handler config cache update window agent timeout module audit 92793
retry table stream table channel agent commit warning host user patch 35018
user field pool port record trace interval thread commit pool token service metric 13158
cache session audit audit interval handler error access module module gauge role 26179
gauge update stream socket agent timeout field trace request commit index request cache session 97835
cache update trace queue session service client handler warning gauge socket status warning 30779
status service rollback thread cache 44202
batch gauge commit query agent trace rollback module buffer status error buffer 26674
metric timeout client audit request thread audit service 72181
channel index timeout audit server status agent service value thread table 1647
schema timeout buffer timeout host cache server module retry client record patch commit retry 42057
timeout buffer port report 44639
window trace interval session handler status client warning batch service status commit 16111
buffer query trace channel pool token access window field commit queue client socket 94651
channel warning buffer stream gauge 51844
access config error commit request server access queue patch host host client 16842
status cache report debug module gauge window port batch 59583
audit commit role patch session patch timeout batch stream record 87915
query role queue index port thread handler token field service 18028
rollback warning query field cache client query user thread batch query debug 86464
report gauge buffer server token 63150
update queue value status 75090
config error update module warning metric retry 6099
config agent response status report index interval thread update token agent handler audit table 5304
session module session socket report role interval timeout status 33216
session patch buffer client debug cache thread 62695
cache value retry token client token server server buffer report batch handler user commit 62333
audit cache thread server update timeout update status audit retry socket trace index 67565
user rollback session schema gauge update 11929
host channel gauge status value timeout index client gauge buffer commit server metric 29289
status level buffer module channel stream buffer channel metric warning 37144
status level gauge metric access agent query channel server commit batch request commit rollback 4023
service window report metric pool buffer thread window queue report 97899
window token index role record 95782
field queue host request 90622
schema debug queue service host socket module debug 21342
cache batch gauge service rollback 98954
schema schema channel field level channel session channel debug query client role client 27806
thread channel queue schema batch schema agent 79067
gauge commit user agent interval agent access 78208
rollback timeout error warning client metric host timeout handler module user queue channel 25771
pool buffer field user interval value 17622
stream config update field status level value host timeout update debug rollback interval access 8135
module socket role batch session token socket debug agent retry token 50536
record debug buffer request agent request warning metric audit queue service report 60434
server token agent client port client record query retry field pool batch metric 31175
buffer timeout report schema user metric query server 29010
stream gauge thread request level 42327
pool client status table trace query report cache module 21366
response socket interval access buffer interval timeout 25837
buffer record host channel warning agent field record batch table response handler 37920
retry role interval module role update level audit socket token update 36969
user queue config client 64902
audit pool metric trace token role socket status report thread queue 90866
timeout client report report response port pool patch role field 40771
token metric commit module config value socket config 45725
batch schema update level port pool index token status client 14676
metric field warning port 36631
pool response trace request port token record window audit user update server level 567
record query warning table rollback field gauge socket user record client 31319
channel socket patch config interval config module host window queue buffer schema socket 62867
window retry pool table access query index 92122
client port table handler audit counter retry pool thread port update 85869
token batch timeout table role pool 48014
channel client role cache query counter 38227
request warning port config commit level counter access session patch 74007
record schema server pool user 505
role stream request config thread response gauge service 54872
audit query session buffer query config token pool port thread 31081
trace report user module queue session server field buffer interval client role config pool 46372
service trace gauge request schema access level 16299
queue patch audit value patch record token handler timeout 57254
handler update server pool agent audit commit update 48273
error error window retry error host config rollback queue 5446
value access stream update level commit report buffer access 84395
timeout error role window patch batch schema counter request patch 65121
session schema report query 75241
level buffer cache module audit token interval error socket request debug service 98013
field handler config pool interval server stream 37421
client role metric user audit request agent response port field config batch socket socket 76789
role handler level value interval patch agent 69742
record channel timeout module session warning server server counter m