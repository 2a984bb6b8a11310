# file 23114 of ZPHServer
 58755
interval role level role port counter module audit interval 65387
debug queue queue interval commit schema level socket 30832
counter server agent query status retry status socket value 46370
config role debug cache debug token level value patch record session channel handler 57933
role interval trace queue pool 57651
module debug request retry timeout handler pool pool value gauge socket 99234
service token report value gauge trace schema 11528
field token request table audit record user token schema query report 71545
request client error gauge user counter token 20516
agent service level error request field field pool schema record window value 87534
session host stream pool server patch table 35195
record metric record response cache retry report response commit query agent role status 54881
config commit batch buffer index gauge host agent port 20223
interval queue timeout status interval buffer user trace audit commit retry 39512
handler level service stream table timeout error rollback agent 169
user window module table patch field commit service audit role timeout warning role batch 927
retry level buffer client host response module interval server retry timeout queue audit token 52859
user channel port commit commit 38259
debug patch field commit error field 64456
host queue host session module update interval audit window 1883
report handler metric client timeout role error debug queue request service 87126
table warning timeout patch level patch commit service table query trace debug gauge 35590
index token agent buffer 67830
request service batch client record patch commit counter commit port 93542
trace stream socket error commit debug response token rollback session batch 83692
trace commit buffer session 93280
value thread metric rollback schema batch access error session stream token table 56402
queue field update trace request table token interval session 23571
index audit interval retry update config timeout session index config counter 