# file 11898 of QVXServer
atch audit report 60508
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
thread port client host 88717
error warning response table batch status window module stream 9206
error timeout request timeout value warning 2010
status audit report interval audit 49897
role response window batch socket service socket channel value rollback status role commit debug 36623
counter report buffer token role access 95623
metric server channel request service client buffer interval audit timeout 15590
agent field update session batch 11093
service request host error query record window schema table token 33856
report thread window record status trace 27933
warning service counter warning commit request commit interval query 8172
user socket value error debug level module warning 51919
status user server client interval index field report session agent 72317
field server role debug update rollback host commit cache 23101
role gauge index user commit 12313
debug batch schema token socket rollback retry index 49110
batch session index retry buffer level port 22872
counter buffer request response token retry status response 7978
session patch level retry patch buffer batch trace gauge report status error 36812
pool config report patch response 25335
channel session rollback batch thread server 80254
window channel thread error interval interval error 41878
pool access error user level agent window warning field rollback batch 97640
table config client debug server 20422
session error index level config stream window warn