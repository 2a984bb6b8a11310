# file 20757 of QVXServer
read metric response debug interval service 12367
report counter access access client table host role report record status port 76994
gauge service query value session schema report warning buffer port 75316
server patch role value level module trace error gauge 51292
queue record gauge service counter patch record token handler role session stream 36773
counter index patch client role socket 66270
gauge record report server service server host 98614
record queue window retry error status 18263
record update trace retry 39396
metric request gauge channel 34558
timeout cache query warning debug audit field access metric cache 60183
trace port channel response error record config field gauge queue record thread 13642
metric module audit server channel field patch status metric window warning interval 39814
debug field request client window 33443
counter field service user module query buffer client counter gauge stream error 93273
level handler counter stream rollback request interval 4534
session token value host query 44928
stream session value index index 44803
commit commit record user session token report user channel patch index buffer access status 95566
request thread counter pool host batch role handler debug interval value stream value client 24781
field channel server patch server 39548
value commit agent counter request error gauge token buffer trace session trace 2319
value window query socket agent error thread retry schema config 23772
host token queue window value index session 25848
warning status trace field value response field report update service 2589
request audit field session counter 26364
client level counter response cache 619
config channel cache status cache gauge index batch metric audit response agent window 21870
cache trace schema handler error report role gauge 59172
agent timeout channel debug buffer batch port age