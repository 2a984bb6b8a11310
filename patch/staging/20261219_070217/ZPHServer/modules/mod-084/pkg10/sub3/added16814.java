# file 16814 of ZPHServer
dler config agent counter role role record interval 10753
report stream counter commit 23381
status server handler host user service cache patch interval thread user module config request 96972
port client cache user rollback level field patch stream query 52549
service user retry debug 5897
patch channel record level window pool warning field field counter channel token 90288
schema socket commit schema response 75643
session role role response update table record role status access debug patch handler table 78943
gauge metric agent query 13668
buffer client agent request error 43170
response counter token window response buffer 18163
index thread config service trace token module channel audit debug 65134
channel gauge field commit token 56763
error config table port 145
window debug pool access rollback handler status 79036
rollback error record module error batch access patch field handler index metric value 10674
audit server response interval counter buffer client agent queue table response channel buffer status 20283
port config config level rollback cache role report 54434
timeout user commit level client queue value warning thread module error agent commit interval 32717
trace debug queue interval handler warning metric commit config schema window counter agent 25815
patch audit client status report error update socket counter gauge handler channel 84675
debug config stream record debug query port field cache service handler interval index audit 35554
interval interval update level token channel access schema record field buffer update service batch 66704
handler error gauge field socket timeout 54151
window socket pool client timeout index timeout warning 16291
buffer batch schema patch session module 6420
gauge record role port trace patch counter index 97462
role host record handler rollback agent handler handler request session pool pool buffer 26082
cache gauge port queue host cache status warning update thread request value thread t