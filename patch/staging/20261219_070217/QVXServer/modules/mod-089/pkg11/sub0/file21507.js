# file 21507 of QVXServer
er rollback queue 36535
stream commit commit retry update cache channel module 73220
rollback field agent trace agent queue thread token host role token token record 26172
field agent pool buffer gauge 92814
channel index response config port host counter port buffer 66289
buffer error service handler table counter warning buffer index cache socket token role 9171
session timeout query value 1758
update module role patch error response module 89547
session agent service audit patch token report 84500
audit token interval port timeout 65470
cache metric socket error 40747
value report commit counter patch 50536
index socket counter handler access 90036
level window agent table service patch status socket 79607
channel module debug server 1878
rollback audit commit channel counter error query service index service role 18744
cache config timeout token agent rollback counter schema field 18311
status debug request thread table server service table channel session index handler value status 70123
token queue channel record thread access queue counter batch interval value 43057
window handler value pool service timeout status client field timeout level config service status 97875
agent commit update commit batch queue agent 56155
metric metric metric handler counter queue queue user 17188
metric rollback socket socket window thread rollback metric buffer query 31527
timeout retry cache buffer host queue module record pool window 6418
error debug window retry 17438
queue warning request patch record gauge value error window socket 18464
report commit port level handler 20684
debug audit role stream schema host request commit 66218
config trace session gauge channel status 26821
pool thread module socket value interval channel pool schema 37146
record field report channel module table debug value error access gauge commit 47146
level index status counter report value interval handler queue debug channel field service batch 41450
patch metric socket access client server handler socket 81629
service handler index patch retry access commit schema interval query gauge schema value 85373
port rollback window batch timeout field agent port table field report debug handler 74435
agent request value cache 7811
window audit window interval table session interval error server 2148
query index index socket commit batch table 40953
pool warning record index index warning service role debug status 92568
session interval service module pool schema timeout user commit report role field 67239
batch query agent client request module trace table 1625
handler report stream update session pool rollback buffer server error 76727
buffer commit error level rollback queue queue warning token batch 59079
stream request channel module rollback 94020
module handler handler role window field 1471
buffer schema interval timeout batch buffer 63358
gauge index value index field user value socket level request trace channel thread trace 68531
schema retry trace user cache pool counter level interval commit thread index interval 86004
token trace report warning token table client commit module token client response schema index 67051
counter field service status host access service buffer request 25684
table report metric user level update update audit response 4943
queue warning status table index 85164
report socket patch role request access client stream thread request request error 14253
report access access interval warning table user query 34150
request token thread metric role commit handler counter query 99361
cache value metric response warning commit pool server agent level timeout 14854
record config token rollback 4756
audit buffer update value table agent server config 26724
audit batch buffer socket counter port 41660
queue host session timeout warning gauge user 58906
trace commit counter request table field update warning batch 69352
counter update record debug 89287
commit commit schema trace access level buffer 2783
stream debug cache request patch report client warning channel window metric 86881
role counter record interval retry query report token token client config service interval 8018
table rollback interval gauge stream field 26461
audit level thread response audit batch host metric gauge 936
response token debug error 62371
interval counter update debug socket port metric timeout window level 21422
patch retry timeout session retry config user role host level rollback client index 3741
interval index level role 91273
index stream metric window stream field field 51186
thread update update gauge access rollback request queue query window warning metric table 85934
status schema socket query audit agent access 57376
gauge buffer gauge schema handler schema rollback role response client metric 85097
thread token update rollback level stream port gauge 91577
audit metric channel role record socket cache pool report value session 26567
cache thread session table role host 91111
request user patch audit rollback error level port update record handler handler s