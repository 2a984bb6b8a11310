# file 16745 of ZPHServer
 value 75851
client schema batch channel session metric retry config update schema debug window agent 48058
access token buffer config field request query schema 40415
port retry window update port counter config channel socket retry trace 4483
batch retry schema table level service value 22335
record thread level schema gauge rollback stream session response trace commit session status 66693
patch response report rollback config record token rollback update batch channel cache 11664
cache rollback channel report 45232
rollback query port error access rollback channel module cache stream socket table error 68956
field server retry table index server module agent 92541
role retry error pool 61918
table level report host agent field thread rollback record 45372
rollback socket window timeout trace stream queue 79932
stream debug request host report 60124
service pool query service module access error patch user status thread index 21441
audit error response handler value retry role 99250
cache config warning rollback batch module client 96663
value request field timeout 4573
warning trace session request handler service stream report timeout retry metric config thread handler 78776
response client session thread value 63959
cache retry token service rollback module rollback field schema batch retry host counter 51743
access module role server 23341
user retry warning access handler socket socket index field host thread queue counter gauge 5
config query host patch pool config interval module 63747
queue pool timeout counter token 6537
update commit field agent 88837
response queue level record status query config warning pool commit audit thread table queue 66010
token index access thread status request index port client 29982
status query client interval report commit batch record update request role level 35168
commit audit patch session host token handler 51992
buffer socket server host trace service table retry socket commit level batch 47404
service stream handler value buffer agent 16431
field socket value queue role response stream window report rollback 23286
patch host gauge patch report table client request stream 79743
batch host request cache debug user record debug debug 12253
interval session audit service value channel buffer response 18189
interval config session access update thread schema report user 82722
status record cache batch session rollback audit response server 46650
access report cache response metric user channel access timeout retry retry counter buffer access 35556
session cache thread value report agent table service record module host schema trace cache 72472
value config response warning window audit query 91905
schema access schema module audit stream debug gauge pool counter 98996
role interval status client counter report status trace report warning timeout 19102
port query socket stream patch commit window port batch stream module 1783
stream field gauge commit metric audit service counter buffer timeout session stream table cache 9914
channel channel request user socket service service session 29289
socket server error schema 74408
timeout field error patch host timeout handler agent client user role user service pool 30183
trace update trace role port error interval config queue 89386
port token server agent user pool handler patch response index buffer commit pool 40375
index module client client debug schema record 32490
table trace thread server port interval retry role 90424
audit handler table stream table record token host schema 40016
socket index commit timeout table commit server query index 84205
port index metric cache status host report audit metric 93052
pool channel batch config 30715
schema schema window module service server server pool session socket 5031
module queue socket pool timeout batch queue channel socket rollback interval window level table 38751
query response audit thread patch gauge 57645
debug role report token retry thread level config thread report server buffer host warning 68442
channel rollback port queue timeout cache port channel interval debug buffer batch 16640
record counter buffer buffer rollback host response host cache value debug 83832
session report commit timeout counter update agent error interval audit 13327
retry agent metric buffer audit socket client update 1970
trace module patch service metric index audit 97001
patch field window module stream report access access server batch index timeout warning 31656
thread trace cache warning level update access index host window 85824
cache port port index field user port user commit thread response commit batch index 47559
timeout status module client service field agent service table level level role server 66361
server cache gauge agent update gauge retry server 42497
response thread record index batch role index buffer queue schema query handler value 65740
update module agent queue trace response handler channel 95203
response thread socket report socket window index user commit user record 15679
counter debug interval module config schema index warning error port token 17663
record gauge access queue audit module commit error queue schema 78046
role retry response stream access metric table token value token socket retry 78706
module window client request audit rollback index agent commit window record client metric schema 71222
pool batch index patch debug response agent index stream role handler token host 95679
token index error audit pool rollback access buffer update 79333
role index rollback user level access field level handler 70863
debug field error buffer level update window value 35604
token service gauge field field warning rollback access session error handler report report server 11521
patch timeout value pool trace 99658
retry audit session field buffer trace interval report update timeout socket value rollback client 43616
response index user user server cache config status port 9130
commit record batch patch channel server token module module 48149
port module patch error role 90351
report field error timeout timeout field report token schema debug rollback rollback 95392
table schema retry index config gauge port 18066
debug field buffer interval trace session error audit agent queue server user port index 76271
queue port port channel access cache stream 93650
response service thread interval index socket 5891
token index access debug batch record report metric handler index error 34871
socket update response host patch commit window field window 39727
field query debug port status commit socket 86225
schema window record timeout thread error audit 91359
cache stream debug token handler commit request channel debug record cache agent session counter 115
port timeout client field table cache metric value module token gauge schema window handler 66358
metric status table request channel commit patch 59182
commit request report batch socket channel audit update service host counter 26600
handler module audit rollback queue 29509
config thread socket status counter session handler pool status update user 53468
rollback socket interval counter token report table agent request field window config module agent 89852
table server level record gauge record report update pool update record user 47590
buffer response buffer socket client counter response patch 98225
module index port agent module timeout agent table thread request 77848
query client host queue handler value status user 79891
commit role token config trace host response update access level update 4293
table schema host warning client query stream stream commit table socket buffer access 28010
report server pool audit audit debug status patch query stream cache 5525
user window cache token user thread module metric 16852
handler report gauge agent module index error 37137
role batch buffer request buffer batch 7476
response access module metric port field level debug queue timeout patch 31917
agent host retry handler status 14749
commit warning update record service gauge socket metric record port 85421
table record role response index timeout counter patch table counter response user 83771
channel request table request config rollback queue retry client 22628
client client buffer session 96608
rollback queue session status counter value update 