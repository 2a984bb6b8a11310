# file 23237 of ZPHServer
ow host interval record session server client thread retry request commit 58724
thread counter timeout handler table gauge 22055
timeout server host cache thread record handler table retry record channel update 22434
stream socket request counter thread record value stream retry commit interval client 58677
report index port server 80086
port queue session metric request report 14377
counter query service response token field level 35043
counter patch query host thread update metric report report commit 90095
commit access config record stream patch server index client queue warning 10019
rollback role audit session rollback 55436
error server counter cache batch user debug cache 59810
request client user service host update user value trace table 81081
query access socket record config socket value queue error status port 97935
metric window timeout queue patch service module timeout thread field client service host update 36172
channel module token schema trace request 92511
user pool table status schema counter pool agent status client token 66286
error service window handler session request request update user update window thread agent session 41532
update session update gauge agent handler update gauge gauge user index level request client 95637
host client value trace value 67065
request audit level response table index client channel host user status handler role status 97772
handler token channel port commit server rollback warning 7359
status response schema queue level token update client timeout level host token interval buffer 20900
trace record queue access window pool debug level query 9972
stream status update report timeout status trace port thread role 2498
metric metric service record module response role agent port update socket warning record 4331
batch token status thread metric retry record schema session query user 47871
status record batch retry error index access timeout counter audit counter session 61624
agent report rollback channel level service update session error 41675
audit queue queue field role socket batch query 18403
queue agent agent batch service host pool counter interval port gauge warning status 76224
response module patch value rollback metric 56758
interval trace update retry field handler response 27081
field handler module gauge user schema cache cache response error index response port queue 5960
session patch value query host role user schema retry agent debug error token 98232
pool access debug service batch user retry metric warning record trace client 68063
socket error queue error 94861
metric patch config module buffer index client session config batch 9938
report server warning pool pool interval rollback config rollback config warning agent timeout channel 98397
config token value timeout 32071
gauge window patch access error module update 49736
index gauge retry port window buffer update 91226
field handler retry client pool commit response value trace 84511
port thread query window audit index 25047
interval query patch socket service index queue thread response counter record debug schema report 84689
index token service gauge cache metric counter batch commit 48543
field commit host response port interval audit error query service thread field 82354
warning counter batch index stream server table schema field gauge channel 12490
host token commit rollback port index role interval metric query rollback thread retry report 52502
pool index warning token port user metric batch error queue host 5269
module service batch record trace table error level port patch debug level buffer error 8526
interval update role client server counter agent 65954
role record queue timeout index update commit query field field channel batch 92033
request trace batch patch 16556
counter client value queue retry request access socket commit window queue 52989
interval status trace debug debug debug audit 77938
field socket handler config trace index request role metric commit 69543
config server record table commit update interval value 88437
query channel value trace handler query rollback index status interval metric service access warning 94671
timeout patch thread field client session socket counter response 27429
index user patch module 87912
update access config socket user 96326
batch channel metric agent agent port commit schema host config module 97179
batch audit update counter record host token 41555
level gauge buffer commit access record schema pool port metric host patch counter 57332
role cache buffer error table socket service status response 45371
role client audit patch status pool record commit 14181
host patch update patch audit server queue level access channel schema session 66751
client trace cache schema metric 24664
record report buffer window host metric batch agent token port thread 47562
config module user session interval interval client trace 37095
config stream role session query query pool cache 16546
update stream value service 25959
timeout counter queue role role 