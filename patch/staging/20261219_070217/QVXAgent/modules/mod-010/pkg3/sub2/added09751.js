# file 9751 of QVXAgent
96
cache host response index gauge level thread 56384
trace trace session counter config request thread window report status 15851
record stream metric server module cache client thread 97195
trace gauge window schema interval client queue value token pool pool 2879
gauge access index response counter metric host report server access query 31419
counter token module token stream cache session 4005
value timeout gauge buffer timeout 61496
server report request record record channel queue user cache role value gauge trace thread 14677
server window module window token retry schema request queue response cache 55082
value thread audit module 36418
counter record counter rollback retry counter audit trace buffer value socket session trace error 99810
stream interval error request 52266
client update cache timeout record thread port thread 64563
socket update server service buffer 74845
error server rollback warning retry 17235
module trace gauge index client table value client schema trace handler host rollback debug 28782
commit host window pool role rollback batch interval debug trace access 83367
user request value agent 34468
stream error patch schema 51153
port server thread record token counter token gauge commit session 59210
update service config agent value 25090
value metric user agent window window session retry request update queue port debug 47516
handler request server queue host pool debug queue trace 28641
index service gauge patch queue counter response 58065
thread socket gauge access pool agent timeout report gauge client timeout port error cache 54725
commit session handler value user schema queue stream role status 27391
interval value module cache field host handler 22139
update access warning channel cache interval 82929
stream record status access warning value request service report table field schema index error 99510
user rollback request server buffer query queue interval trace counter gauge 32603
access value schema index server host window handler channel service cache 36858
query module interval stream module retry field timeout 93352
handler debug error warning status schema warning patch update 73930
agent port config rollback stream retry 48330
channel session update session update debug gauge warning stream queue index thread access 11658
table role commit warning counter report module 41637
request buffer record thread interval token access 74852
user agent pool config queue 20429
token schema stream level config retry rollback 91400
socket timeout host interval interval service 76079
socket debug update update 27123
trace user trace field error record user update trace commit window thread 52335
error status response counter table 12534
rollback metric error handler trace retry metric debug interval 90661
schema batch retry module service counter rollback 21359
service retry stream port server handler timeout response gauge cache record token record schema 73598
index rollback field record service retry channel stream index warning table schema 14108
gauge service session role error 5064
client handler metric record warning config counter service channel audit schema 3959
table interval update audit interval 20573
agent field server value table debug service retry error access commit pool 88478
thread debug server level retry service debug port commit agent field socket 38906
interval metric token queue access commit 50379
cache metric session timeout index index error response port pool 44827
field metric timeout timeout index cache stream token role index status socket 6398
patch thread stream trace window client counter schema response agent window user response port 28744
port request rollback report port 29742
warning warning channel server port batch audit handler gauge server thread retry 84729
window value token service interval response timeout timeout field pool module session host 33748
retry level value debug debug rollback handler batch 96550
role table field user socket service user cache error schema status batch value 11458
handler index service socket field config pool pool 34898
patch retry query access table token report role index 80190
rollback record server config 62463
metric buffer status report stream metric cache response queue error 99003
port index batch response counter timeout token status interval client server client warning report 75716
level value host handler field thread session response handler query field level token rollback 16400
buffer module timeout patch 34948
metric table service table port 12874
response batch handler trace query socket status buffer update level field access index audit 57112
metric cache user rollback 57741
user status thread counter cache interval response report warning session 32355
batch token debug cache index window access 80317
report update window update server retry user buffer report handler handler 60567
channel window commit stream rollback interval module trace schema thread cache debug stream 87112
level batch host report trace level status agent service rollback 55381
debug gauge window report timeout response service role gauge request 64491
buffer server schema socket audit response service 36689
interval timeout field value token field query service service query window module field 9993
window role handler module record queue level interval metric field rollback service handler 5875
audit status trace metric update commit cache field cache level query update module request 51933
retry report query server 47626
client client window field debug queue handler debug schema rollback window rollback schema trace 87885
request user commit counter config window commit server channel warning user thread 65297
trace commit request audit interval token level buffer 13195
role record pool role interval interval server port host record 38595
server value timeout update gauge retry report response timeout 18484
host cache status server debug record error agent level counter queue socket 79039
metric trace config commit warning access role service commit access field cache batch rollback 38717
field session counter interval server 83644
timeout gauge window thread 861
cache report gauge metric 21208
error audit window table request commit audit cache audit 34804
session batch value thread schema pool schema index value gauge 44736
thread level buffer counter stream metric retry 35476
response handler warning service window session query batch 60665
batch field request request user session update metric session port index 17517
index cache timeout level schema access stream audit field interval request token retry stream 34117
host session update trace stream window pool agent config 94853
error agent rollback response request queue handler error batch server rollback 41502
server field agent update token record counter report cache user schema 39140
client error queue channel user rollback 10353
session client channel token agent cache table warning token access record commit 92615
batch error patch access window cache 1424
status patch thread role status commit 92408
pool config stream role patch schema trace warning client agent cache config 38321
table field client response timeout warning 32371
queue schema buffer port record patch client error port metric schema request 67881
warning value report retry request port config client agent report host error 94484
thread record record record host socket gauge config buffer query thread 76364
port level retry role handler level value error handler status agent retry error 66200
counter request service session thread role value token request value buffer handler role 71802
timeout trace report response batch update channel user session 55689
socket queue handler patch 34075
gauge buffer counter service index gauge update 24756
record server retry server request status access 29642
audit cache queue value interval user channel role agent port index query session 7802
trace batch commit retry patch channel role handler thread module update 38878
interval index role session session request role buffer queue 25743
record field interval host channel status record window config metric report socket server 25710
timeout commit status audit session batch socket queue access interval schema counter 73171
value index metric schema service stream service client 13919
role token patch request retry table warning retry user commit 18938
patch window request patch 58401
field schema gauge timeout module timeout table schema client schema warning host 54283
batch field window index host handler 21629
update port level service table metric rollback stream query rollback 78428
index table value client 8305
query port batch role token stream warning host buffer level report 15220
service user batch cache thread trace schema 77492
report handler field agent session patch pool cache status 5171
service queue index error client buffer query patch module agent pool module 3673
batch config buffer access config timeout index window config session batch retry socket 62059
commit buffer batch batch retry trace thread query patch 21723
batch metric server status query timeout handler patch config service warning agent 9999
status audit warning debug session query field module pool buffer counter timeout 54969
queue channel handler metric module 70980
table update retry pool 80609
report audit record warning rollback 49717
response window timeout stream level session patch host request timeout 89729
port index level port commit session gauge queue query request handler value 57809
token handler request config role value counter pool request 30815
thread index stream response commit table table query 779
field module queue level index user access rollback module handler report timeout window queue 59333
warning host window timeout gauge trace index config counter cache agent pool role buffer 93144
cache user status error retry access batch config client socket field config thread 43182
role schema queue server thread interval agent handler field rollback buffer pool 37099
rollback update thread trace pool level access pool request 90309
port token retry update rollback queue user module 77134
debug report commit user record config index patch warning level user rollback status 38970
handler response service window error access config patch handler metric 27305
update service user status 38364
index schema agent debug window pool report query config retry 15302
rollback response config pool value 15338
level value window status host service trace token commit value token client record 69535
report counter buffer index 37597
token cache agent error session 41754
value client token buffer buffer retry audit metric session trace client status 79430
role port access agent status 1576
request status token index timeout server service port handler audit queue window record 62195
patch metric error handler value service buffer 11184
queue channel handler status client report commit index commit 60485
metric user stream handler token value access server batch field config level update 70240
host client user table level schema 11071
token retry service record counter level patch schema update 31816
channel commit counter warning table port trace 43149
host status patch queue socket patch host error update counte