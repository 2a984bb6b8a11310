# file 9345 of QVXServer
rval patch queue token trace gauge update 48569
channel warning stream value level module agent port window table queue 41012
server window batch field report pool trace audit role client token handler window interval 22986
session token request interval socket interval rollback retry access 23261
update request warning response patch counter 12041
table service index query 12215
host user channel level 17292
host window request schema update commit channel stream buffer table 4983
error socket access report pool debug 63512
thread index gauge schema thread commit 88614
role update gauge field service schema 10984
field session window table thread debug host thread query counter index trace window 79712
rollback buffer index token 39697
user service token debug stream field service gauge update 27214
warning debug buffer record commit session access agent interval level session config role config 60601
gauge buffer error level 60332
rollback retry query pool session cache stream stream response pool commit 79882
buffer table token config agent 15013
gauge buffer gauge rollback metric query timeout field retry interval client request module 87350
debug pool stream role schema schema 29392
port thread batch metric 22018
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
client update report status patch retry schema table pool response socket audit 47960
server field query window update commit warning port 13126
port index report stream stream module 46552
update socket cache channel batch error server 5364
request interval response queue handler session config access response request buffer query port 48152
timeout interval host session session response client 15372
metric timeout module batch query server 24062
report warning client pool handler table value socket timeout 13378
pool warning schema value schema patch level field level 99528
warning report debug batch timeout 67501
server debug table token stream buffer audit session window thread pool interval 37959
debug request index role port service schema query session gauge 183
record status value service handler 93247
pool queue server timeo