# file 12054 of QVXServer
oken schema 878
client debug socket record service 53566
thread agent agent socket error record server token audit record query module 18539
port query patch queue error level thread access update module 29649
record host response level table 9636
server level client buffer level interval error cache rollback metric error debug session 29867
update stream update table timeout value rollback queue rollback table channel interval batch 38529
retry warning schema handler port cache rollback metric query cache batch request field 60648
thread socket rollback field host field 17737
commit status audit stream client batch gauge thread update interval error channel 75081
record batch level trace handler access cache 10680
role channel service schema update 82833
patch window warning service access warning socket rollback server 57964
record record timeout commit gauge cache handler 81201
agent interval handler port session query record module timeout status 94119
window retry response interval commit patch 5590
audit stream window batch thread update commit host timeout cache 42832
update pool request counter timeout buffer server 85333
timeout trace interval module 43373
access access batch schema update request 13973
server counter client user 38072
request retry access port trace metric level error interval pool 13413
service audit counter index value host audit 73489
thread interval timeout buffer handler user value user error buffer window gauge client 12929
patch pool debug error response table server 80620
index buffer pool retry warning error agent access response interval response 32691
thread stream trace session access client retry pool retry window table index 22133
access session agent cache stream record batch query pool handler metric query client cache 42705
config table stream rollback index service table 48275
module rollback report debug update rollback report table handler level 10358
record commit status commit retry error request 3625
value server stream window session window retry session config table interval 6999
query batch socket error interval 49626
thread field patch patch session session timeout client schema rollback trace handler commit 3967
client status cl