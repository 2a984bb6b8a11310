# file 1292 of ZPHServer
ter gauge 5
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
coun