# file 9471 of QVXServer
ervice gauge value cache access error counter queue metric 97357
counter error status role warning batch window access 84010
user cache port buffer record module schema token access gauge 94181
role user record metric window level schema gauge service trace error response 57863
request buffer rollback buffer audit record status debug debug 76204
queue host stream query 13568
port commit response query counter cache update socket 315
agent config buffer patch 55892
thread counter stream handler update server token gauge report 77893
token buffer batch cache patch stream retry 36694
rollback stream stream timeout metric report 50604
request schema handler access error 97963
error agent channel status stream retry server rollback pool interval module token report record 8758
service module socket pool schema metric status retry record patch host config patch 25864
audit level handler table stream 98843
host port server agent host 2879
token query port record buffer buffer module batch port cache socket update 20969
error counter channel level trace patch commit buffer interval commit cache patch 76565
pool role commit commit queue config timeout socket gauge field config pool response 30758
schema host warning retry module session buffer field role debug gauge 8070
buffer cache client debug error session token index gauge stream warning buffer config 51995
value config update batch commit retry pool debug audit role 6047
schema module metric cache role batch response buffer record table access 1122
level field error stream channel schema window client trace role channel counter 95433
token port client gauge metric trace client server request level 14522
value audit table value metric 