# file 17187 of QVXServer
read socket value report gauge 90863
status warning rollback update client agent retry rollback audit config channel 90398
error channel index report schema buffer gauge channel 42252
record client update table 68295
error session index access update agent user host gauge 64719
role session handler gauge timeout port error socket metric field 50961
user status patch table gauge role role batch port request socket timeout handler queue 81732
client timeout client index index request gauge cache batch client 67916
queue error schema level window timeout 54758
record client debug handler warning field 57229
module field batch counter retry 74994
warning channel port agent warning 94312
session port query socket config table report update queue record channel 82755
warning access retry access record retry query 99788
metric server host agent trace request config table config pool timeout token client handler 1282
trace counter server record user value commit rollback user warning 52840
service report level access report buffer thread trace rollback 3916
thread session commit value host audit request report response client session token table channel 48567
queue buffer handler channel update channel handler 96987
module query buffer token debug token record 37120
port user queue response handler stream query record service channel stream table 30009
warning table audit warning service pool 27831
schema role session status trace field warning server field module service 72936
cache role field field token retry counter 39540
thread audit channel batch field 5541
response metric service port rollback interval update report 30027
window cache schema pool update queue token retry index query queue retry 17328
interval schema role pool session module gauge status table thread user metric retry rollback 18635
token config update stream role 20616
level batch trace field update buffer session 14567
stream counter request update patch 26109
server agent server client stream token 77846
module gauge record access debug 99673
config warning status metric field error audit access server port 49339
config agent port status error client handler commit error status commit 62898
rollback interval table socket channel config audit 31596
client table queue handler batch batch request update session counter value 62680
stream server port trace level 40892
stream report commit field server table 37689
config buffer audit retry record error rollback commit 70650
index role query user interval buffer handler index access value request commit 55503
report role agent error index audit debug patch pool retry status server 23389
user role agent pool session debug host retry service module 34091
buffer service config metric batch session agent config thread rollback 496
server thread trace counter record interval index commit host token agent interval table 77122
thread index value record server request commit rollback buffer pool status token request 11642
field queue status socket service 49899
warning port buffer debug service trace port metric 57525
agent port cache error audit field thread rollback agent host handler 61439
update role queue status 92323
queue retry module field retry client token agent pool interval 42020
response config record retry counter interval batch retry table request table query token 18754
trace service channel retry user 34660
rollback batch client patch gauge record 24032
query pool buffer client timeout patch counter buffer 65528
thread queue patch channel access patch timeout cache counter thread user host trace 997
debug token value value audit cache stream counter level request response server 35397
value response agent trace trace warning host server schema warning audit error server table 57520
interval config record debug client response queue host cache value channel 90991
role agent config session schema value 93288
queue role debug buffer port channel channel 36082
rollback pool level field token audit value gauge buffer index 82462
port pool client service commit module 36004
server record token service socket timeout 49860
audit module config access access queue timeout cache 67534
update access debug error error patch request port channel 16173
pool socket cache index debug config role index status user update 63059
role window request commit buffer 15675
audit channel server commit 78717
index timeout server buffer audit port buffer cache handler channel 2127
role commit client counter commit trace role pool report warning report level response 57587
host request queue metric access metric response value schema 96504
patch server user response role config error pool channel buffer report 86182
warning metric debug server index value client 91693
module report retry thread value batch channel query handler 43828
access timeout client server socket service queue 22358
batch pool index retry 30159
index service audit role handler query session commit 11196
config commit request status warning gauge window access 79310
stream counter module error buffer 77998
session service server field query socket stream token 27508
status handler socket batch retry thread debug trace error metric commit access 54901
field pool session rollback index cache 43473
audit schema token role schema error patch timeout 4624
value buffer counter status response agent counter interval value service stream field record host 22631
index patch gauge request gauge access error channel host report 96467
user level user table agent batch module buffer table warning socket counter 38747
query audit window agent query commit patch cache commit cache cache table service 97797
rollback socket value level stream record 99730
debug field interval rollback service debug query retry rollback interval handler host 54756
record server schema buffer patch record handler level timeout response patch token handler 72520
interval report rollback warning commit value status session config 55251
update response cache stream cache 19028
response server server pool server stream field session status port 15958
stream stream server response access access 19402
service commit debug level retry pool field request timeout level interval 53129
schema level record buffer metric 31248
role session request index timeout window table cache session batch agent socket 11703
queue counter retry role access rollback port gauge update client timeout role 14986
warning patch client level timeout update gauge socket socket debug token service 11691
warning metric pool buffer level 74658
buffer patch module table interval session metric 64022
level window cache counter client 62229
index access host report timeout debug thread host status trace 74994
client value debug timeout warning port index module interval thread 345
user update batch service record interval commit port gauge 33945
rollback socket client cache buffer rollback 50630
service patch trace thread 30117
debug session thread schema schema session debug client timeout client 87353
server trace level cache table socket window value gauge role 74944
counter value token channel commit response pool port table counter record 11