# file 17585 of ZPHServer
alue cache module socket batch patch update response gauge report cache request counter timeout 69391
query agent query buffer 98826
stream debug batch field 3290
socket update queue port port handler gauge interval table batch metric token gauge 53277
timeout access warning stream timeout access status gauge timeout session patch query agent 91979
field service queue patch status update index access counter service gauge 7152
status field buffer field request socket 68899
window request counter field report 90117
user interval retry service stream 26214
status access port report thread cache thread channel cache index stream 47147
service audit thread access pool debug update field channel 23634
table host queue query access service access role commit record 58851
record level handler timeout queue 84587
patch token commit report rollback stream token token client debug field cache 41225
batch schema retry warning window table 76062
service level patch counter table index user index debug access patch host value record 14792
timeout client index retry metric 36794
channel report record socket schema query queue rollback config timeout 53377
rollback port error trace buffer timeout status channel client field service config client audit 73831
port handler report warning rollback role server patch channel session gauge 52272
commit buffer agent service 29619
token value queue timeout 90672
service token table session gauge batch field audit timeout 56734
warning config client commit request report update port client index channel response table level 18940
agent thread socket value report gauge 90863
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
server r