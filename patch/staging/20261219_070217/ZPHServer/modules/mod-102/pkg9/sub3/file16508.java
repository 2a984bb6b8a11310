# file 16508 of ZPHServer
andler table access level port 69340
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
queue level record level record report agent 21722
socket socket window timeout rollback 78906
table update query session index client batch record 62784
update counter queue handler window service record audit 92613
access timeout trace counter timeout server value pool 73850
queue agent socket counter retry patch patch 42059
update role port access gauge 47203
interval response agent pool 85151
interval agent role audit agent query value interval service level trace schema module 81092
batch value retry field level gauge token 62594
record cache session response batch record debug trace service role queue session pool query 28609
audit debug interval error stream trace metric socket trace level query index report 31717
timeout value interval pool access server commit window socket user host socket access 32322
update thread audit error handler 78650
agent stream queue window window trace 18752
socket update trace warning report access service port 49217
token rollback response window channel socket gauge access field user warning table server 31534
status timeout commit timeout stream error queue session user status 8318
port warning stream counter level handler client stream 95367
user error handler 