# file 5089 of QVXAgent
ble user window debug pool port thread counter port config 3879
client thread report gauge index metric index host queue buffer thread rollback metric response 9092
agent thread report session service query port stream socket server 696
socket thread debug index commit response debug 19257
counter commit buffer debug table table user buffer request cache stream window module port 97169
commit batch thread error error 48329
record buffer role error session role 264
server thread debug field session counter audit 36039
interval config rollback interval table socket request cache 93206
client record status table commit config 40015
retry level token module 62991
debug response client service cache retry port trace channel 62478
config counter service record thread access response schema role interval 57419
trace user query buffer response thread host status 41216
query patch handler commit server client 27002
table service retry counter session record buffer 12856
channel index interval status access warning commit port 26936
buffer pool agent client response queue server user field handler table access level port 69340
server handler access user trace stream server module value host 11153
user role field role interval config batch thread user interval cache service 29146
request commit thread timeout report value schema value interval table host 64694
window client rollback role thread commit window interval session query server trace 52606
schema host request request pool module socket level access status level status config debug 85021
debug timeout query session patch session timeout trace 39280
module status cache retry cache pool 87846
field update stream user agent token 33192
buffer host counter service user rollback interval gauge patch warning 72489
patch response server client query channel index interval record report token service 42301
request stream retry handler gauge debug level 78263
commit status thread agent debug index buffer server channel socket audit request field 84243
host buffer host server warning 33652
handler warning report service access counter trace value gauge debug buffer session 13904
audit channel channel response stream field schema access user trace role config 37661
socket agent module session 2415
client thread error port handler table 54684
role patch response session interval commit audit level error table server cache config response 36412
field counter warning stream 50941
queue level record leve