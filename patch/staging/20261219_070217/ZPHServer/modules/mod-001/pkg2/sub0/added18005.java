# file 18005 of ZPHServer
nterval cache field pool interval cache module port role error host 37623
pool queue rollback index window gauge 91487
status status access stream debug gauge socket gauge warning debug value request patch client 89995
stream channel socket timeout agent module metric patch queue config token level 48893
update pool role audit gauge access field 64472
gauge record batch stream report level status 1735
commit query index handler report pool 66513
interval request host schema table thread field query update config query agent 54665
config interval handler level session socket request thread pool 80496
channel port index error server 77711
index counter response timeout response rollback 99203
port module status pool audit client module interval queue record commit value access 65725
queue port timeout timeout request interval report interval token thread level module 12472
commit access channel table counter socket 3764
value client thread audit buffer user request server 9716
port role pool audit channel request rollback access stream buffer 14781
debug warning config channel 43282
record status buffer counter trace 57359
access interval config record queue queue metric report 44506
query socket record interval response batch update warning access commit stream value thread response 95780
stream request server trace table table gauge stream trace 6554
session config report access trace record request socket interval handler timeout role buffer role 21446
record user status gauge host handler response update value channel config channel 65935
server session query retry 13400
user queue error trace service retry table timeout client user 37774
status debug server response warning 64401
socket cache module record value gauge buffer stream server session thread 4028
session config agent schema counter status counter service 32861
access audit pool buffer session value status value response host 26661
session value timeout batch record report user 89889
query batch query record port port index 99982
interval value query agent handler service server error session report record pool config 80371
role commit metric warning 1605
service agent timeout stream debug value pool warning value token update port 33438
session token status pool token timeout trace host 63847
socket level patch trace session interval 70404
cache response audit timeout error interval counter metric metric access field counter pool role 71084
commit debug queue stream access host batch agent session table 6432
module schema report commit agent timeout gauge service value rollback pool 83115
server retry batch value 98183
cache patch host patch status service 96099
buffer patch value socket patch module schema retry service stream record channel warning 35828
module client pool role agent gauge stream schema commit trace config 24549
user user error config role level field record metric 30059
audit host server index module schema timeout service thread socket user service 14787
debug metric counter table gauge patch port 47523
gauge channel update service gauge response 27028
record queue report level level value value warning agent value server timeout user 32800
buffer handler warning host record field port schema handler channel access config status field 81215
index schema interval user window socket index schema 32440
trace user host port interval host 36776
queue timeout request buffer record value metric host token port session retry value token 23759
cache table role pool patch response audit queue schema debug trace response patch 71400
config status thread status agent thread record socket access 17605
record update buffer warning trace 86137
server request access batch index timeout request response value cache index gauge trace 52795
queue role user request field counte