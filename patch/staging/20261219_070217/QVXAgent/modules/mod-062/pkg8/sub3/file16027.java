# file 16027 of QVXAgent
ueue server user field handler table access level port 69340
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
client th