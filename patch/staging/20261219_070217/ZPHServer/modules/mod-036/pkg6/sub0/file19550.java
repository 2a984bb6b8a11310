# file 19550 of ZPHServer
ad client index role update 90910
index interval access value response service counter commit audit pool socket response 1711
channel level rollback update config module report host retry port status 186
metric error access report service server request 88874
access module channel access client cache 95148
retry queue table agent interval status role response trace 47914
thread stream debug stream cache batch index host rollback pool 62700
error level queue audit role gauge port window rollback rollback stream audit role 7730
schema module status channel timeout 69297
trace service trace table token response agent host 58375
window debug batch request error server retry server rollback stream batch metric trace 36004
access table request index socket port client 55451
trace stream value patch server timeout cache level debug buffer session window record 5964
request service handler retry 57597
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
record handler socket service counter token 51105
config timeout session module pool client stream user user metric record schema request 34303
schema stream commit debug 14424
port patch gauge request access channel patch config metric index table cache 29962
request gauge response query module 47766
level update session rollback server debug client server window 51686
status role access access service level stream 61331
commit record thread query index field commit response channel batch client batch retry 59530
response channel request counter response window status token 7622
level metric retry client queue 10661
debug role field response response patch 83298
user queue response report handler status schema role batch client stream token field 77445
level queue commit warning 24968
buffer role status rollback service timeout gauge 65417
query level socket pool 31771
pool config host schema level 42341
response field token session 88200
config client warning pool report stream 66106
cache query config debug schema field 48760
status counter counter error 13872
level client warning batch host field value queue request 71972
index debug channel debug field status debug service 23164
timeout port value gauge batch 7843
rollback client token schema batch queue report update status config trace 76092
table level service update gauge 34960
role host service warning trace 94561
module trace host buffer client debug query warning response response thread module role 22016
channel role index server role 48752
buffer window agent gauge index level 35694
schema timeout update module interval index response pool index commit record thread response index 52572
commit record role client report batch update token thread update request config role retry 74379
timeout socket metric pool counter config port interval counter queue report client server request 81104
rollback window timeout level update window gauge channel level 95604
buffer port request field patch handler audit warning counter token trace update batch 27617
port error access role index metric request commit table 58824
module pool debug session table retry table 11707
server patch token query table index record service stream window 96482
update stream table thread socket buffer module record role request counter record session token 98016
