# file 7362 of QVXServer
level request commit metric interval 94007
buffer table commit response host buffer timeout schema port query agent schema patch stream 85091
query thread service window role 79287
audit role record gauge rollback record window module 32229
schema queue session field trace retry retry client debug index retry 61609
batch schema pool service handler host field session level 92784
metric window window metric server host channel 86407
status update access update counter service 43364
host pool handler channel report error field host query debug user 82614
status audit config table agent 84494
window field interval level interval service value table server gauge 91250
server timeout trace window commit counter module token window table 24738
batch service request agent 38955
buffer patch gauge field request schema value interval user level server warning 45690
metric access audit table 21488
gauge user record retry error agent agent value role role token audit value interval 87010
index agent level warning 87847
queue field client retry request status rollback queue service queue report warning buffer 10078
error interval patch warning trace token level 58202
cache level record socket table metric server service request agent warning patch status 76027
field index channel buffer gauge socket 72309
index buffer report role 34318
window query batch session agent access response value batch stream 30216
buffer port error window gauge 39904
commit timeout socket handler buffer commit query user socket 88097
module stream interval pool channel report timeout queue window stream thread batch agent timeout 3772
socket response metric config metric 13946
index config module user retry access interval window 32335
record buffer port token schema audit client trace token 37008
patch retry handler stream audit report table handler table host pool schema token 50223
cache client interval port update buffer user counter timeout config 31132
interval queue module socket buffer record report access retry session response 68577
request index server server 65475
session buffer value stream commit level client error report status 48068
service response report report port 14342
level client cache role user user audit field 84948
counter session level window stream port host table request access update host token 76799
patch commit module counter batch report field report metric channel agent access channel 62290
commit service warning schema status metric value role rollback session 1498
user level port request 86203
pool service timeout field error metric 41891
module index trace user value schema field level handler port pool 56037
field socket field socket request user audit session service agent port 22996
stream gauge batch service channel interval token pool 1121
stream counter metric timeout user agent query index rollback port 84426
port audit config access status trace 58755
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
report handler metric client timeout role error d