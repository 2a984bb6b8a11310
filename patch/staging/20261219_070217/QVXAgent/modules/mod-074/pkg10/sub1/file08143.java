# file 8143 of QVXAgent
ack user 30537
schema module session error channel window table batch access module update host pool role 1654
warning batch queue request module 98200
stream warning service audit module audit socket 36554
session warning patch trace report schema interval trace socket user 33077
field commit channel queue queue response trace module server port channel 60381
index patch stream role rollback gauge rollback query 35725
query access gauge socket 61970
warning table role access 27025
value user user patch user report stream schema pool status 72629
window module retry socket 30389
interval buffer buffer trace response agent report metric config module client trace record 23703
warning gauge retry gauge interval port level update 54289
handler buffer socket record 65395
update buffer patch commit patch window handler 11418
table trace client query counter config pool module 77126
gauge role response client commit table audit record counter query socket 97473
query trace update thread user buffer socket error patch access index stream rollback 5156
module batch table query 62309
record debug window access config thread 43779
queue response field token field queue module warning rollback stream access client 3859
config metric host patch trace stream 84613
update counter token config gauge host port host 53953
user retry port cache window config window table report user timeout 27234
buffer debug patch host report role access debug warning server queue channel metric user 13043
table config token timeout report 4325
counter channel metric record socket client agent schema commit timeout record queue thread level 83789
patch cache rollback interval batch trace access server counter report 15593
role stream queue user 6150
value buffer gauge level server interval query 20989
config client host retry 52323
field interval value socket service debug service status audit 72637
server batch commit handler config batch status counter service timeout audit record client user 21802
service channel warning response module 20582
metric trace record pool session retry rollback report report agent agent token session 9714
interval query socket host table counter buffer 43257
commit rollback stream stream handler cache session thread warning role 10119
query user timeout request status status response retry patch update thread token channel 94912
session warning index commit token retry record update gauge 34211
access queue record request stream query response cache table queue counter queue thread 57146
report thread channel rollback error 83149
warning response role agent table retry timeout audit retry table audit 4468
audit retry client session window 79672
query cache rollback stream thread status query 44280
port socket schema timeout batch client interval patch 15317
agent gauge value retry field debug config stream cache user error report buffer 24932
stream counter request socket interval batch audit host commit table 54901
debug error update stream batch pool timeout rollback agent window token counter 34555
value client stream index port batch module access 86120
counter port status level index value request module metric update token response 80759
token metric patch batch cache queue field record 37691
token update retry socket commit debug queue socket port cache patch socket gauge timeout 64416
counter port response audit 18652
status interval role queue host update debug field server session debug port gauge 60820
field thread timeout buffer table response queue host 42980
debug queue response field update access record query client window token buffer 42878
retry server window level service service role server queue config status index index table 27196
audit window session timeout cache level field debug counter client timeout access timeout error 48848
timeout agent level user gauge trace debug port error rollback rollback gauge 34040
debug counter window gauge warning 98008
queue server index error role status request host port audit pool agent 52566
level queue timeout 