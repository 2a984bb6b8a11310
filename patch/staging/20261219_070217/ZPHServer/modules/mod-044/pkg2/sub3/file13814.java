# file 13814 of ZPHServer
 socket response field host rollback batch window access user 79897
index pool timeout stream 77556
query trace user queue response audit channel counter index server 25169
audit client table retry debug session query channel port index 74522
response channel thread field 53880
metric value metric debug patch gauge record timeout 90903
warning module counter metric 4316
channel token table update queue channel session 6753
response socket module schema access channel thread interval request timeout handler cache commit 20007
window index retry index stream user counter 58424
patch user commit status role pool socket port buffer thread agent cache 22754
schema index table access report commit buffer 32629
service batch request trace audit report record user report gauge thread 16919
batch table table query patch level pool session module response 60447
thread error patch query window 35058
retry rollback stream client value buffer config value 95759
port queue batch level 39603
cache query index session patch patch handler response 70726
retry agent channel record index batch session channel status audit server debug query 86123
timeout socket counter pool role retry timeout timeout value report server user field 3955
user service query server pool 51179
handler pool field timeout agent request config commit pool rollback window counter debug 57482
audit counter buffer window client host host rollback record trace config commit rollback schema 30566
retry audit warning status 1203
retry commit schema pool cache field error port counter 76651
request service interval retry report value index counter update level 89536
response agent module socket gauge index 53558
host field user gauge user update channel stream socket socket 39469
rollback socket retry role batch table service thread status 19293
level role access user config client thread patch response report 3164
session port session interval patch status queue 49136
server report commit field batch table stream thread server field batch error 15696
update level thread host status metric index buffer pool counter 50487
audit counter client window role user field response status metric commit 59627
schema cache error role debug patch trace response patch socket pool 57038
commit pool pool handler level window warning cache query trace channel 23575
window rollback user field patch module handler debug 47251
stream level pool agent agent gauge client report stream module client update 25998
config timeout role module port role record interval request query 68293
thread request schema audit socket service config status repo