# file 18318 of QVXServer
sponse window batch socket service socket channel value rollback status role commit debug 36623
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
table config client debug server 204