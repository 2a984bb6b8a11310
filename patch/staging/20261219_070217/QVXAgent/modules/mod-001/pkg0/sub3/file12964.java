# file 12964 of QVXAgent
token commit gauge socket 49332
thread client client field table error thread token rollback rollback config index agent 71531
access port token server field query user commit 64696
server debug audit token host timeout 56122
audit queue value batch index window report retry commit queue 72286
thread audit client rollback update metric patch field agent patch pool query response buffer 90827
service socket port buffer field 9816
patch stream status record 63167
module stream interval server client commit queue thread trace record index 86364
error agent value port rollback timeout service thread role thread access server table debug 26245
request table field value agent port level trace report server user trace agent 33303
interval buffer field pool cache patch buffer pool 82397
patch handler channel record user query table counter interval report level service session batch 12286
window thread patch trace trace service server 61834
update thread server report metric batch server role agent pool 57982
metric update cache warning 2622
response trace client value commit patch client trace update timeout port metric record server 57759
server level port rollback 89467
audit query retry server timeout module table stream index session error 84823
pool retry queue access status error agent error stream interval value 8076
socket retry level counter pool agent token retry session timeout gauge client host 36055
stream batch index window window role value schema retry gauge request 64211
commit record window report cache stream token user queue rollback retry server thread index 91780
host gauge rollback gauge server interval queue service field schema port retry update agent 50069
retry timeout index session patch session counter gauge thread 80292
rollback module debug server 466
update buffer module rollback timeout thread channel channel audit channel access 8494
queue report timeout error 8343
batch interval port commit patch token counter 97090
retry host warning config agent 58075
server index audit debug level interval counter error thread gauge module agent trace 22882
commit gauge counter debug client user 62146
report socket warning audit service service 11922
request token gauge table schema agent commit buffer update value interval buffer 89207
user commit audit schema config metric batch agent agent error 57018
service gauge config record status client socket client pool 57606
gauge counter debug field 50861
debug trace thread window window queue metric access table timeout request table 9718
record table query thread trace request record buffer host queue config patch session 17977
access token cache timeout level record 79672
pool socket socket rollback server channel server audit index role config batch value update 3000
schema config report server counter pool value level interval 68648
token trace audit user debug service module query service agent query handler timeout 54405
table module table host handler batch buffer 29665
access record rollback commit thread socket port user module counter config report report queue 37784
commit access batch service user update interval 69036
metric gauge client timeout field record queue gauge pool interval user 43591
queue debug metric level handler patch config channel rollback level agent interval 62961
agent table commit channel user timeout port table retry value 12751
host counter access status module 56368
retry timeout port queue token timeout 32969
schema table config retry table gauge counter debug value table audit queue request 15746
metric cache query queue stream socket window access 26338
window retry patch service table response value response access 3524
token stream field counter timeout server rollback response buffer commit token counter batch agent 66169
channel patch record status 52299
response cache timeout token role window client interval handler role socket retry handler 10792
channel commit module table server pool pool stream value field 33424
counter config timeout audit update module field stream token update buffer server 71050
value status thread user record commit interval host table trace socket 42194
batch module token debug queue schema access response table schema service 