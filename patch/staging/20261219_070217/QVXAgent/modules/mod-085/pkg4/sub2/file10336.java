# file 10336 of QVXAgent
tch status window module stream 9206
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
session error index level config stream window warning socket 2261
handler debug server request session level buffer warning value buffer buffer metric 68224
query channel metric window counter timeout trace response metric user access server stream 40508
socket role response request trace server response module agent value index gauge session role 98043
access timeout schema schema response commit update metric record service user table agent 51669
field value rollback buffer response record cache record timeout error host port buffer table 61395
buffer timeout level field agent 94612
server table stream update index error trace cache user agent 64428
port warning value handler field level 77788
token update stream pool query audit 61739
schema report report index user record value status report port cache metric query 74502
window user socket config host request 22856
schema schema timeout cache 78042
value retry handler token gauge module service handler retry config queue port 5746
trace interval window host queue 9672
batch client role client update gauge token query 77440
access queue query gauge rollback role socket error schema trace status response rollback 18264
cache queue queue token 69784
client agent handler module service request role stream host channel 94265
socket thread window timeout 93248
audit table port coun