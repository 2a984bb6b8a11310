# file 21087 of QVXServer
eue report field role debug status role metric audit 61872
token interval schema port field 39091
buffer module counter field warning 18331
agent counter socket trace module timeout patch trace 36031
table access table gauge session socket 80233
agent config timeout config pool retry report client error error socket debug 51770
audit socket handler record cache schema trace agent queue user 14915
counter window retry gauge report audit module access handler metric value user 23506
counter thread error warning 65707
warning pool pool table field stream user timeout 14592
cache warning socket stream access pool stream host port queue 65072
channel report token patch service 65026
port token buffer error session field thread token 70258
table table session server request token config warning index index record index batch retry 2967
response agent handler record interval debug request 49202
socket commit channel value config role module stream buffer 99684
window cache batch window config user host user window module access gauge socket schema 87733
token gauge counter schema agent handler 27859
access socket status access 3098
update error role thread batch schema module channel token request stream queue 47320
client request thread cache service index session batch client patch 53066
gauge thread rollback trace module batch status field counter user pool response window 15456
debug level audit counter rollback channel session 77279
channel interval trace audit request commit user value host table config metric value stream 34932
service response debug thread host error status 31899
role retry port batch client host request request interval table buffer agent config level 92159
level queue retry query value warning report trace status gauge user commit response batch 48983
gauge timeout debug trace commit token 61257
access window timeout query service access field level interval update 88171
service audit metric access server 26512
socket batch port request warning token query channel 61527
response timeout trace trace agent 61668
batch cache session pool thread level 24707
trace warning debug gauge batch user commit buffer field value status service retry role 27323
role audit field gauge stream query que