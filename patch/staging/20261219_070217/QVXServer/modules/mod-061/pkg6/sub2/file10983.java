# file 10983 of QVXServer
 request gauge 72175
service client debug buffer 49321
module interval gauge audit 28706
cache session role trace 9005
trace config audit audit server 21207
pool cache token channel window stream queue table warning role warning cache 1477
stream buffer user batch port rollback port timeout 47078
trace request token module 3268
field rollback buffer patch metric buffer retry 56951
module pool request error handler 53475
client retry value module module index queue 15902
warning request report request level status retry retry value session buffer 76039
index cache record query level module window error 93324
thread socket agent window host 56519
host batch request request stream queue retry session interval metric rollback role response query 2338
audit session patch retry queue user agent client debug cache batch 69472
pool channel commit server handler metric 89073
status status client report table port level stream report buffer debug interval batch trace 42607
status channel module client audit trace client debug batch 10003
interval rollback retry agent interval response error handler batch update trace agent stream 51461
agent buffer channel table report status session module 59831
config gauge timeout update metric record client module index record field agent buffer 96881
channel rollback service schema 1045
socket buffer channel handler table token batch pool queue metric timeout metric access report 11636
agent thread retry pool 70030
query metric timeout session access timeout agent query error 81781
timeout schema value value level level config thread gauge server level batch metric host 48140
debug debug user trace retry interval debug 82560
audit window batch interval socket 73906
commit error schema socket update patch field timeout 78631
batch patch batch record queue request role thread table client metric report 14683
status field cache config update buffer index response report update session 82359
pool debug gauge field token stream 3565
port status batch interval field schema config commit gauge debug 80762
rollback module socket status agent table 20059
query interval error role 30865
cache gauge schema commit agent pool batch config value commit pool rollback trace 84426
batch buffer field commit batch 416
user channel service audit 90434
port trace user retry rollback metric trace queue value error queue 67372
cache module gauge token update value value rollback update client error update window 21923
status debug access stream gauge retry cache commit 74376
server value metric interval request queue port module report 41071
user retry access token table channel client 56529
pool report module queue schema server level queue access 19925
audit server value request gauge user field 29632
handler response timeout debug interval metric metric token 44453
index socket table commit stream stream warning status rollback client index token index user 40153
request config commit query level response patch 72069
module stream debug trace level patch update 75020
host response server module stream handler stream config access trace 51652
query metric rollback level table gauge table index metric value client timeout access 81235
patch client error client queue 21123
audit thread access user 15070
report buffer table value update server 58972
pool response thread metric report index token index timeout batch 3108
agent query counter host report interval counter patch channel trace module counter metric 27882
client level queue gauge host 16323
handler response agent port config record batch audit access 18107
update agent retry rollback buffer table gauge metric 56416
record server token metric queue table schema client warning buffer 33574
session client field patch 98609
index error host audit 69471
commit token patch counter patch buffer interval buffer value 60122
thread request counter timeout report client response access debug window report module level 96656
server host index request config value patch record metric table socket interval 18661
rollback config rollback trace index debug token request error user agent counter status stream 53445
port config host buffer update window request record rollback server buffer queue 50487
value interval schema response warning debug host client 43119
thread value service queue warning module warning role audit interval thread timeout commit 96847
interval error update index schema client field service 3825
client schema token retry value queue 6406
patch interval stream patch cache level 28583
handler config token report trace socket session module cache report 95713
client cache patch user window response socket audit index timeout status 65484
thread report cache level query report host host record access session rollback level 90058
client channel batch server interval warning 74641
debug update module timeout access status thread 47480
patch socket trace buffer 96721
table gauge user schema host stream status token cache gauge 52117
handler token session access field value interval 82773
socket retry access role 42642
thread session rollback window 98032
rollback update query metric retry response retry metric table cache 64121
debug field service error trace user debug debug window gauge service level query queue 67161
status update field cache audit pool 55389
agent counter update commit queue interval 41118
report field config handler metric retry response token 87777
host socket query index module role buffer query host commit 70682
token window value level retry user buffer server 32991
pool counter status interval 29605
response channel table pool report warning channel debug module table 17597
config counter schema server value counter port buffer schema warning handler commit token 45679
record port level timeout warning service 12554
audit session table agent client error patch agent request status buffer error table 41128
update field commit window schema commit patch commit rollback client handler window port timeout 38124
access pool patch warning report socket access 76288
client port status server interval field config pool schema client 90039
trace access value token schema request record schema 60399
metric field retry channel gauge buffer interval 47948
timeout buffer buffer schema thread query update pool index value session pool debug 89014
user session cache response level trace 31528
trace server socket buffer host index config commit client interval error 11704
server server metric retry handler module module thread interval channel thread config channel 24332
pool access audit user audit client 53737
status user pool commit 95338
config level metric queue access table session audit socket batch server commit query table 60922
commit update debug counter port 98133
commit value counter audit host debug handler client queue role 3773
error rollback query record thread record rollback agent update query queue counter thread host 73381
server thread agent value 15741
session report timeout debug query session port table record config metric access 24736
warning update commit stream pool trace session response warning 11018
value trace port cache gauge update timeout patch thread timeout 55998
audit gauge token table user user buffer rollback gauge report client commit thread debug 6588
session trace queue debug token timeout field roll