# file 6699 of QVXServer
ter queue stream 31438
interval value counter interval level table handler 60412
schema field gauge patch audit report 60508
gauge field retry token 27422
query report index queue cache status 81206
channel metric metric token rollback cache request module query 10835
buffer trace warning port host channel port role 52215
audit record level config report debug 86450
status report config thread config retry 4369
session debug record audit module warning batch table value interval interval timeout 76845
interval error interval port 33713
buffer value stream response session query token record timeout 35962
gauge module access server patch buffer session role module session 14356
server error window status handler buffer client counter thread session commit status 30388
rollback table table client audit trace 89783
report handler field update buffer module counter report 21566
handler rollback query interval 50539
level user channel batch batch index counter rollback role record warning window counter access 55201
retry service thread warning schema commit schema index stream pool batch patch 64527
buffer handler window field user value interval user channel response agent 89795
config patch channel token 23759
service handler warning index 41375
thread port client host 887