# file 22264 of QVXAgent
rt service access counter trace value gauge debug buffer session 13904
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