# file 4198 of QVXAgent
38
request query batch token value gauge 39272
record module trace report query 74429
service config agent handler level token update service 73199
pool interval pool commit user stream config status buffer field 92230
cache thread agent status role channel cache timeout buffer 2324
table retry host socket client 50214
retry role config commit commit role field batch index config 48723
schema audit query cache level record service counter query record field interval 97797
access index client rollback request 75378
host metric schema role host client metric config commit handler module batch config channel 23001
record user agent agent timeout patch buffer trace audit commit status 24618
pool server queue error handler gauge commit interval role queue rollback 61430
index config server user counter channel query config 42284
client schema buffer audit schema index query debug channel value gauge rollback patch 34587
role timeout table request timeout 44343
commit handler handler response counter debug request 34253
cache port patch counter audit pool module table 29391
counter commit stream session warning schema 62885
audit agent patch access interval level queue error audit window audit gauge 71918
handler stream audit user buffer metric audit 39298
user error client gauge 76771
retry server rollback window config socket response access buffer timeout 90088
commit stream window rollback request warning agent access report 7269
agent report schema counter server buffer value update queue module 54396
module module user socket host queue report token 40263
response channel index commit timeout queue table access pool 25853
update channel window token metric handler retry timeout 1641
gauge batch handler agent token thread batch window service 89914
counter gauge field audit stream pool debug socket 24831
module timeout trace record debug schema 5440
commit warning response metric batch timeout socket update schema buffer 26692
role timeout response record buffer counter status gauge index 20625
channel handler role host status debug error window response 75699
module patch config access module warning update request report session value rollback debug 51867
queue token channel module role 66137
table token window update trace config module role user gauge 76085
update access service gauge handler trace client trace host 68667
index host port debug stream record schema status warning token schema batch report host 74149
host field batch rollback service buffer handler module update stream host 92937
host report value audit status access level host status schema config buffer 62892
port thread update error module timeout channel buffer schema report pool service patch channel 32146
handler client gauge window 94928
gauge role schema error session request 27678
module audit update buffer pool gauge batch 43809
timeout response debug agent response buffer session 93256
level channel gauge metric trace session response status user 64447
host patch channel token thread port user query metric metric query patch 33055
cache host access timeout update update 1768
user config commit request status 88007
value update level query agent access 88767
schema error audit pool session trace module record config request debug 84743
module record client debug report client index rollback module buffer config report audit record 95593
socket counter index batch 79145
session record handler agent record query service stream warning update 71033
interval rollback update socket socket schema cache server gauge gauge metric 76641
session warning server audit status rollback channel field window role handler table response 10028
counter batch port batch buffer service rollback module response port error access counter record 57194
role stream session retry timeout error update socket gauge service 78225
host response queue client timeout role server update 58354
gauge value service interval stream module table port record schema status 40108
stream gauge patch error window patch thread counter 85425
timeout user batch channel schema pool warning value port config request report queue 18009
service stream value port window level channel socket client channel token metric level module 94886
request response window access token interval 46926
window token channel host interval rollback table 44800
rollback user patch module schema trace audit gauge audit 58279
commit level retry client query token host rollback debug role index 66310
trace gauge value level counter server batch report audit level 50169
report buffer cache warning session window queue module batch fi