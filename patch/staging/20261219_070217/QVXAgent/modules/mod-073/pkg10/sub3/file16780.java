# file 16780 of QVXAgent
query role warning user error table gauge handler agent agent update level module stream 47449
metric report counter access module patch gauge query 85883
debug module update status access server stream pool server status 85304
counter request agent commit query 34503
stream token patch commit cache access queue schema trace service 14541
cache query role buffer gauge error request value interval 59415
timeout pool interval status batch record value warning 21019
request queue queue schema channel audit agent batch host config query window service 19227
level service status port buffer client 80726
queue warning interval agent debug commit session config trace queue handler server 74169
metric agent rollback thread handler 44154
access value config role service 44071
host table access agent report audit error stream server window client audit host 65542
response audit rollback gauge queue server index agent thread host service access 26267
metric trace index level counter session 74599
debug socket cache role schema index field role field value value socket 43793
debug access error query level client response 91443
status pool update thread batch port field 44987
record level timeout host rollback record server error port queue timeout 15436
pool rollback status module token handler 57897
trace request server audit 72412
counter thread queue field report service error counter status index 96292
update interval user thread service report 21195
buffer value warning client batch client query module update module role window warning rollback 58658
debug debug client window server 18298
counter port retry counter update response gauge 10289
value pool trace module handler query report request agent response pool pool access table 13158
warning response trace module gauge 98274
index update buffer role thread timeout index client handler patch update stream update 2605
agent buffer commit interval stream pool counter warning role 32260
debug gauge module session host batch batch user table user 49059
request thread thread window 47193
error schema value channel server report module record table 49510
table warning agent port module table query buffer counter schema response retry schema config 42167
user port table socket interval cache 23302
trace query pool cache field level batch token 73411
stream commit counter report commit patch client audit 85448
report role level counter client stream thread table 10827
status commit agent update token counter agent token table 96449
schema update debug host stream handler stream gauge request session role field commit session 57692
thread access buffer service stream index 64791
batch channel audit server record stream window status role 71309
handler role commit socket 24115
warning cache agent audit client warning query warning rollback token request report token interval 75044
batch interval interval channel buffer record server gauge commit level commit 88940
record handler 