# file 1755 of QVXServer
te batch record service 77380
debug channel field report field 55875
report audit pool commit 9363
status patch error user warning patch warning request schema batch update port host server 63505
report value channel field debug batch batch role agent table response 61283
rollback index counter rollback debug debug error handler config queue 15668
index handler rollback socket level audit metric 8977
batch schema index host queue counter session user 20995
queue warning level commit update request error 80103
window stream level window counter timeout batch host 13847
token pool retry port commit server queue error batch access error value 97554
config session record timeout field retry gauge warning metric timeout batch 68260
patch patch thread cache gauge 76381
buffer warning config interval update config query timeout socket role table 87772
level status interval agent client session 68575
query counter gauge warning counter metric channel audit session 62285
retry table agent service 2150
thread cache role update module debug agent rollback table user cache config patch rollback 46247
trace debug queue client buffer port 42599
queue cache queue access metric gauge handler host index counter client 65457
cache field audit request role level thread error user handler gauge trace 40647
role interval record server record audit warning report session role interval rollback rollback 553
timeout batch user client timeout gauge level channel error table server config handler batch 5757
handler record commit access module config warning debug record value 37879
qu