# file 4946 of ZPHServer
ack session 3615
warning report socket stream service 89073
port retry rollback service report service host timeout buffer access counter server metric 85514
record batch counter rollback field user field handler query channel token 57667
batch server audit status rollback agent port user 6192
thread interval module value user record timeout 64717
retry role error cache config value request request commit update client 14219
window user index commit access debug warning role thread buffer channel retry service 21692
service rollback debug table timeout 95487
debug commit record report cache timeout thread handler update handler 78662
role queue agent client port debug 51921
warning update access pool status report status table error status channel role level 29174
socket config channel schema agent 33863
timeout index agent pool level socket stream cache config status user 94670
role status window request session retry response timeout response interval response 36955
schema value error server report query service handler cache level session 31352
metric index counter handler 1355
rollback patch access audit queue stream cache handler retry table 9585
commit queue query response rollback request channel retry rollback response counter 14612
rollback level pool retry service 1785
batch server field error channel gauge service user 58512
table batch status socket audit stream session host counter query retry 76176
commit stream socket port audit index warning 92224
timeout counter field server handler stream session 82012
error gauge schema query channel retry commit token user patch service counter 41975
response record session retry interval audit role interval access gauge status record 22848
patch request patch query server queue module host access pool window 52495
commit trace access error error retry host report 18162
rollback interval module status query gauge query channel server agent thread 73237
level patch handler timeout response 43006
commit record trace query thread window stream window status token 47264
agent pool field queue response debug rollback metric queue config schema 90864
queue user service window 2959
user service update service query trace thread queue response token access module 54815
status field cache module schema 88419
audit window agent counter config socket debug trace response report metric trace report response 52841
debug client thread batch config role role debug schema service status commit token user 50251
server counter commit commit stream commit metric gauge token batch handler window request table 47209
port client rollback user request audit agent value role level access handler host 6595
host trace table index field status timeout cache channel field config response 30125
update window value port gauge port stream agent gauge module 48349
record trace token update error commit trace server interval table port 34943
index interval window channel query counter table debug 19628
field config service queue role client 33564
buffer schema debug field cache agent commit socket update index status pool trace debug 26942
window gauge batch patch request service config level client warning 31243
debug interval trace gauge error 49222
value window update cache stream user retry index warning record warning agent session response 26394
schema cache gauge thread thread window config 43039
schema window handler service 19546
config stream service cache 90339
request port access timeout update access 52509
thread interval agent update error schema 10889
index interval port patch stream report port host client index schema 22373
pool role level schema update agent 53749
window window error counter commit error access schema stream channel value cache 10616
metric cache token host host queue window role channel schema 9953
index value token table socket pool 66969
handler access user schema 72507
port pool buffer table 56214
cache buffer report report server batch 86926
handler record access value socket cache 90919
level report queue audit host queue queue 86278
debug client retry request server retry handler role 69163
query buffer agent config report query 65986
metric channel queue queue audit metric client metric channel 50736
client trace metric schema report metric rollback handler response gauge port timeout counter 37541
debug role thread value user field gauge warning commit value 80823
gauge interval handler cache client update timeout record session level service debug 46317
service gauge timeout warning commit trace pool interval 41460
port module user response schema socket socket field table port host window schema 60513
gauge agent status status handler access window user session debug timeout service timeout 5145
record response window request handler stream gauge level 70168
server thread module table handler config error handler agent module 57254
schema port host metric module retry token module token 38113
socket server stream gauge 72789
batch queue service request queue 36379
counter stream patch window rollback trace user rollback 97062
response commit timeout handler client report field 71226
trace access value pool pool schema agent handler level client socket error audit 41849
report patch handler pool query 20774
error metric error warning counter gauge window value cache session audit patch 38414
pool session host query cache metric metric interval 63962
record module handler interval 41085
cache host patch counter agent 32877
schema level retry pool batch status 8703
pool patch field commit access query config access debug error socket port stream 62611
timeout port host trace status schema client field 32680
gauge config error report 27063
token cache trace agent 74516
pool record retry warning queue report update module module patch queue gauge 27493
module thread commit user table metric role channel 86508
warning timeout value record report response report client counter buffer host request batch 57281
response audit request report socket channel 72935
cache request commit pool server access 72914
cache metric channel record session table service agent socket host error module table 75655
agent interval interval window debug metric role metric query window channel 55802
cache timeout user table config 4179
stream thread server commit handler trace port metric retry token channel 70343
agent error pool counter status queue stream queue port pool 57585
thread batch request window interval record cache value service client metric value 57077
queue handler query warning pool queue warning host window error user interval module 61063
rollback socket service port interval stream token 13031
interval schema table patch metric access request agent response level 22627
commit session user socket level query audit query cache service request cache 74916
status interval user warning thread gauge 15084
response schema request commit retry role query config field commit debug queue query 72157
query trace report value error service gauge debug value session agent 39684
value update pool schema pool session queue thread schema commit cache agent index client 35113
response window error schema metric gauge 44350
cache debug channel port token commit table host 27944
server queue agent stream agent handler channel pool 90037
table access session client response agent record counter record port thread 56505
cache interval response config debug error commit thread debug config counter trace handler token 3760
thread schema warning socket agent error pool server client stream warning thread trace window 27016
queue client interval retry rollback access field config role access response update query 45551
commit window rollback trace agent query gauge counter query user cache access timeout service 26158
counter window interval thread pool retry handler 98097
service request token cache level level debug response channel 48017
token report request index timeout rollback gauge counter config response queue trace buffer 77324
debug counter field server error host record service service queue host 55810
audit warning module value access session host index query server socket level 10400
access response timeout gauge service cache index service 10327
interval stream report handler value value error role role session port update pool 55724
stream token module pool buffer batch 7307
audit window module commit debug commit interval token metric debug status 36242
warning value socket service cache handler 99786
window trace service queue agent port warning port audit warning access socket client 92878
buffer report field server gauge commit 66000
report token client table cache patch debug window cache audit report 53084
access metric report socket access 45664
queue schema host trace stream error socket commit stream server agent 80152
gauge debug debug warning error service level 1930
timeout cache config status status 62679
user metric role token debug config record host report table 13329
field window window trace metric index gauge queue handler 27869
debug channel service cache channel 31697
socket update session report session level token field session client status socket thread config 61730
rollback error debug service pool trace token service trace counter rollback module channel 77240
patch batch config metric audit socket error debug table update agent client commit 29857
counter queue request counter channel stream trace window 27071
thread update session level socket error config service debug client window server 25439
host retry schema channel response record 54170
port host schema metric metric 23490
channel error interval error report server query client 75544
record audit window config handler report counter 8259
channel buffer role port host retry thread timeout 87085
counter query handler warning config counter index queue query timeout interval 81821
gauge error error patch user rollback host request token config 34350
index commit window table role error update host trace rollback window 17137
client query audit trace batch patch agent audit audit buffer 98713
pool pool role stream request agent metric 64593
query role handler cache access index user 62592
report rollback level module thread record update trace table schema pool pool 21890
client config audit update query rollback query buffer schema host socket 32252
port timeout error service request response server session window stream port query agent service 38115
retry timeout table batch interval host error batch record config 22925
record report schema cache timeout gauge stream channel channel response gauge warning batch 25502
token socket response audit stream timeout buffer table config session buffer field error 17668
batch pool status socket request query 19436
table rollback timeout port retry debug status thread thread value cache 66436
request rollback rollback stream host timeout queue 83996
index warning host patch socket record user 59684
user handler index audit retry schema schema timeout error client response index access 55053
counter query audit audit table timeout host pool debug debug role thread buffer session 3881
metric socket timeout error status user client module buffer queue 3496
debug trace request queue schema access update audit table request port thread config audit 97483
pool response window interval handler buffer 44899
channel field access client rollback thread agent interval 28215
gauge audit retry config module 67077
buffer warning client update response 58934
response host record gauge agent update 72354
config access module response 29667
host trace channel user query channel queue thread role 86856
patch index record buffer audit thread cache queue timeout window commit window debug trace 9772
access role value cache role debug schema report gauge warning update socket counter 78572
gauge pool field patch 23782
batch server config value 40402
timeout trace role commit service report service audit value channel user response update 25592
channel patch status agent index access 52410
batch patch buffer record counter handler field error index channel status session warning user 59200
patch module config stream 10583
query gauge update session agent 99487
rollback timeout port socket field rollback stream update port index record token role 14367
response field status record host status report 24518
channel batch gauge module audit thread module module 20038
cache module counter access session interval pool patch schema metric 89043
stream request handler query pool 42454
response handler window retry error field table index user channel 54179
audit retry error status config module value 40203
schema retry index client table audit buffer host commit counter update 31912
warning token audit host handler status response interval debug module client agent 43267
retry token patch counter index table retry timeout retry host response counter level gauge 60457
warning trace client query thread host timeout agent interva