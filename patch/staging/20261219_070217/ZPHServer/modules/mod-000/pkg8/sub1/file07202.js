# file 7202 of ZPHServer
er 37920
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
record channel timeout module session warning server server counter metric 65953
port interval socket token service server service level index stream client status token 60089
rollback user commit schema role rollback counter index 61806
schema request pool client port user service gauge commit queue 71437
service session record patch interval role batch counter 51802
access error record query debug record module value 83774
thread channel metric patch record session window metric trace 26868
level pool rollback socket interval handler warning access module token retry counter module 73811
audit query window table response request metric 49053
interval schema audit update 66439
batch counter status status service response token session stream report thread 77543
thread timeout retry token 60367
retry pool status error 93800
service status report role metric 36265
trace retry window user role index channel service request retry socket buffer queue 97840
host handler interval record 83708
report debug update index record response schema report status interval 64860
error metric schema warning audit stream 32175
status status thread patch query field response batch request thread port 40729
buffer service thread value stream gauge token user counter schema retry window 80604
host update table report audit gauge 73069
handler level agent channel index token server batch update audit token stream schema 97593
interval config queue queue retry service client thread status agent schema module 36837
rollback module buffer trace request cache service level update warning record config socket 4606
timeout stream query retry config stream request module debug debug 32047
buffer error trace warning service batch response thread response index 67837
warning table update level token agent timeout index service port level timeout access pool 79072
debug buffer commit rollback rollback 32348
user rollback request user update request audit queue retry update level 2383
query schema queue pool session socket config port 8774
thread query thread table response cache retry 44524
timeout pool field thread 4630
record stream index error update trace client rollback 23239
value record access pool timeout 32927
index response service table port timeout status access report timeout level role error 9749
thread schema gauge query audit session audit 51311
table role window commit queue batch handler queue agent request warning retry update timeout 45812
socket patch port stream response patch level value 99892
token socket debug handler host report rollback session request metric index thread 20730
timeout stream interval server 34866
request field retry port config report stream 62723
counter schema user user pool service report thread buffer rollback 44611
report interval response buffer server rollback batch role patch audit rollback handler 10638
access debug user channel buffer sche