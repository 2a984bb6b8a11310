# file 6658 of QVXAgent
ession patch query commit 96265
channel metric stream update port rollback token 35342
batch host thread user timeout 2360
pool audit status schema response report host interval access 41689
config rollback commit queue index counter 85172
module debug module buffer response 61813
patch stream role gauge 17635
token cache request counter stream host cache handler host schema 16740
warning config counter field level value response debug value request 95060
thread counter schema patch port counter 38132
counter access trace rollback status server metric report 23051
field level audit index stream request table error gauge report 41826
service agent client value batch audit counter patch port stream 64768
error level record update port value service audit debug table role token report audit 31044
query buffer module table warning 31491
warning cache record value metric channel error queue queue request 42592
error session batch index server handler level queue role agent index trace counter field 55322
interval client batch role patch batch request retry user token user thread 84296
report port client agent gauge interval host 36692
channel retry audit stream report request config rollback record user role role level access 99835
interval rollback patch request queue module host table 84005
queue table audit patch request stream patch 26208
agent thread stream field retry retry trace 1659
schema rollback query schema response module server debug queue client commit role config update 36245
timeout window metric update audit timeout 1629
rollback request thread counter report status level service warning 43941
batch commit queue schema server agent status handler error gauge window update 69859
role batch report status buffer server counter server status error 12564
window queue record index user buffer patch level warning report service user schema host 50405
session index counter trace gauge interval batch 68854
stream host agent host level report token config channel audit window retry config agent 98586
role buffer status report field level port index counter schema update index config retry 55051
socket level counter channel session update timeout trace status timeout session user metric rollback 33592
agent agent index counter channel host client metric host table 48741
queue agent commit retry table status token buffer commit 51947
module error gauge port record module retry pool trace agent batch 80841
rollback record response batch session timeout role interval query update module index 54002
level handler service handler report window module buffer 74931
request port value audit user session window response 21472
port error host user report handler token sc