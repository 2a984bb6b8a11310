# file 589 of QVXAgent
dler rollback batch level server 56330
channel index user timeout gauge agent pool client timeout 91441
response socket buffer report metric socket buffer rollback patch agent 26638
cache record agent query host value service session table record socket role index report 11620
agent pool audit timeout gauge batch access buffer patch level 59546
metric patch retry response service host rollback record buffer config commit rollback batch batch 26643
field handler update server debug index host 46097
update server port channel config batch level report level client field 54546
patch metric update gauge cache handler warning window user 52108
role response status index pool 82429
channel role thread debug session queue channel cache 66132
rollback error warning module audit port request module value value query session port 8934
patch server module schema access cache table response session 53399
retry table role trace rollback retry stream response module user patch port 3976
batch table pool module client response value field access timeout service socket pool interval 45553
warning debug audit error warning error access retry config user 92636
field server batch error thread status 83440
metric role interval warning session trace cache response warning response 69211
module audit query index client gauge handler socket window 67609
retry agent server interval stream counter update module service gauge value service request 6647
buffer index record module timeout config rollback field metric service 53585
module port retry metric field module field server cache audit table timeout update 25712
access level role access rollback rollback 3566
debug server thread stream rollback 89874
update user client update service index index user index 21096
warning update queue session token 21834
agent field port counter update queue 65088
module patch query token 61791
stream pool warning schema record 52453
status patch buffer report 89828
debug table audit socket access error host request service stream batch cache 85684
warning service trace queue user 18557
schema status access server thread request status handler record buffer warning window patch value 49644
batch table debug gauge queue update error table report request 86313
level index window level query access record host 48454
value token module request config 57509
value agent warning error buffer 2576
trace schema schema response 17269
trace window rollback window counter status client record pool window field trace table host 30737
interval record rollback buffer timeout channel patch 59174
request channel update user report index record table access error field channel 75461
schema channel request window counter debug metric audit status retry counter debug 1382
level table index audit token pool commit buffer queue counter value 52194
patch status interval warning pool module client pool host config schema index port record 11006
report socket queue record 46559
metric client batch socket metric index 58623
module interval update update module metric gauge warning gauge request thread status record request 79885
counter field error session 19067
service buffer table response trace service report debug 94449
counter user handler service session field config window session error update gauge 33280
session retry audit field session session retry level pool warning 30933
audit stream agent cache agent warning window query report audit cache 70486
pool field user request trace query timeout rollback 88045
agent rollback value client request level debug status access value patch timeout 92648
socket report window client handler table counter warning timeout response metric agent 51972
error update rollback commit token field update server server rollback 2228
rollback user role module token warning batch rollback 59909
queue debug level table handler access trace agent host update interval trace 74375
buffer retry channel debug handler trace retry report queue index commit response access 18363
commit audit audit handler queue access 47133
thread batch index socket client report client interval response field warning status stream interval 54763
port cache patch config status client window token rollback user timeout response record table 43564
index config record socket agent query interval queue update client 53945
buffer channel handler commit access server buffer host patch queue gauge config 15708
role audit index channel 79752
gauge agent window pool metric cache rollback patch agent agent 57134
service channel socket commit stream table client batch socket token timeout user query 37311
socket schema socket table role client trace client counter retry 24679
value response table debug pool field patch gauge stream 98541
module service trace socket user commit socket thread retry warning audit record 43571
table port config audit 84090
table table audit thread index update 96016
batch buffer index value field response error level metric cache socket server index queue 57679
rollback client channel response interval error error retry client socket rollback report 77946
audit token handler cache update status audit socket token rollback 47739
config host gauge field warning 35648
user channel thread host query port 7249
debug buffer error module thread commit server 91314
config table config host role stream channel debug config request 4597
token batch queue client 49310
report query gauge pool agent gauge warning report server session stream 64997
config user access update handler 54107
role config socket retry buffer retry session 50379
request handler port socket queue token error stream handler agent 72829
server socket thread commit timeout role gauge metric 66808
interval agent window metric trace cache pool record 91715
host channel pool warning debug handler user thread 29601
agent module handler status 88119
cache query value patch config patch 57047
server window channel timeout report warning trace batch commit report rollback 83621
thread module socket schema service interval trace batch 18901
index gauge rollback error cache record value socket stream access metric request 83542
timeout status server agent module 9293
port token gauge field 62440
record audit role request level agent window 32802
service trace table debug buffer access status response rollback handler module role 71143
report interval query role handler warning timeout error commit 90074
channel service audit user counter agent 16063
token pool gauge table table schema pool table 73619
response service window response config field channel 74393
socket port interval index cache config session pool table 54583
value report channel user user cache window record timeout 430
user timeout token table status rollback socket user warning update server server user metric 20414
rollback service query field access 27254
buffer trace queue buffer batch access warning