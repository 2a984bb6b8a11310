# file 15550 of QVXAgent
batch metric 22018
level host audit commit config batch error patch config thread status 97525
access module queue commit metric retry service client index client client agent 44663
audit rollback client error pool token field user status 73930
host error user server update audit retry session commit 77837
module level port commit retry window token field counter report config module 12080
counter rollback schema level field value schema field module access level session field server 16208
pool batch channel error 36746
patch session metric request response queue value request queue debug thread metric host gauge 23391
token client response socket pool queue commit service commit query 91559
metric response patch commit thread warning client patch window response agent 12187
pool request interval access 50104
warning buffer rollback socket response patch service interval value 79116
gauge pool token timeout port 61337
value port field role socket 78490
role schema request interval counter index gauge service retry 30959
host cache buffer stream window audit status report service client 37534
response timeout field window value schema agent counter batch 90050
timeout timeout access handler 83954
access rollback gauge counter socket status patch error service module 26844
schema gauge patch status pool role 78167
trace user schema index timeout error value access host pool commit server handler 66021
counter server thread patch 17650
cache schema query value user value 7207
status config client update metric value rollback response access config 45502
client 