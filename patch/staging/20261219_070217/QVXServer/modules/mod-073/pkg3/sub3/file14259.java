# file 14259 of QVXServer
 buffer host value schema commit 21788
field role counter service gauge 89140
record role stream module batch value 56994
cache access queue timeout level audit query window index request interval batch thread 65333
cache module session client 33361
audit request access metric debug 1754
session level commit table gauge cache 15238
user batch agent window gauge patch record token trace report audit rollback 76391
counter debug socket handler buffer service retry batch handler socket 95537
schema field host status audit role response config warning 73569
queue service debug schema audit index interval update rollback query record window role module 47659
module user level schema channel response metric host window commit metric gauge field interval 87312
index error window client field schema 93414
host error channel report buffer report interval module commit cache value level 17586
gauge warning batch handler update port socket status queue config 63265
commit rollback status report interval access channel debug token server stream host patch table 26822
timeout metric report channel interval patch warning value schema service 81949
session debug gauge request cache socket stream 1067
channel token socket buffer batch commit service channel window channel metric patch 47144
channel token access batch commit window cache config 85403
stream table report field table index 4224
update agent client metric batch 29528
timeout audit port user query commit field commit config buffer service module status 57844
update server report response debug retry update socket report update batch queue 79496
buffer trace user access agent queue 20425
access port schema batch session config config access queue thread service 64871
response handler report session window record audit port host schema gauge 48406
query cache metric thread access handler pool cache patch metric module port host role 10898
access thread query interval update queue window 82106
rollback queue session update stream counter level agent servi