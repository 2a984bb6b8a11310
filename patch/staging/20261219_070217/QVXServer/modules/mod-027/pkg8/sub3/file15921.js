# file 15921 of QVXServer
x query user pool 98788
commit host socket request pool pool request buffer error counter warning 35441
handler agent batch role access status commit rollback field audit table channel service 26015
host schema port timeout thread access cache trace rollback gauge cache client 94589
interval trace config request role record server gauge 75112
socket level response metric timeout cache field server 77487
role socket module audit channel handler retry thread module session query config module index 71863
buffer buffer window counter index interval socket audit debug metric record 22061
audit queue value status table 9454
patch batch response buffer session debug query request request rollback 46673
gauge field rollback timeout response user trace stream channel 53133
request field access channel commit retry service client counter timeout client debug 71056
audit queue warning retry counter access audit queue 22094
debug config timeout client gauge port handler agent request error record handler 51812
field error retry cache module user commit report buffer schema table 86051
config record index access update 80429
rollback stream field patch port port field role 16649
config port report config table table user rollback access server rollback retry session request 38844
batch record error stream stream field role update 88327
window channel agent trace update level metric module 57335
field request access agent status service patch pool record 68558
token gauge pool window status queue table host response commit update 49033
window field counter pool service channel pool index update role warning commit error queue 19557
service host retry config table thread level counter gauge service gauge agent server 13416
session interval role interval 54781
channel handler config session stream warning channel index gauge agent batch timeout 62790
access timeout host report 82746
cache service error schema interval service audit error value retry timeout report handler rollback 49518
level field response metric error queue metric query server batch error retry timeout 2759
commit query socket client gauge index 73047
channel service user request 54701
debug value field record counter session patch retry 64858
query timeout host stream table service service service session audit cache interval time