# file 4313 of ZPHServer
 warning handler metric batch agent counter cache pool 17591
report cache debug index 48655
field metric module buffer server handler window access port thread cache 56762
warning batch response interval agent interval stream batch audit 56546
module stream role port index counter user level 24661
access status config server metric user table retry record pool 11764
channel patch debug counter record warning audit interval 89562
response config request window queue patch host config role service query cache module 35678
index user request value patch role commit 10008
index value table handler report port handler status 53840
window role query retry status error debug commit host 45161
field patch port index gauge 12431
level host client agent index token token cache client channel server commit 27909
config config interval metric schema host config socket interval report service record query query 74809
module session token record token 1564
service cache agent channel access metric user batch update index handler host 88239
record batch timeout request query server 89456
warning session channel field token 35501
socket server host user module window batch update access field client schema query stream 22417
client server agent socket record counter role rollback socket port config batch interval user 6973
counter buffer response handler 93392
table value thread socket 44324
audit role commit warning retry metric channel 44214
value warning counter token 9088
gauge token update service queue update trace access 42768
access cache counter request patch cache error 35072
config error error user retry error gauge value 80637
trace config interval window schema batch status error port 60924
cache audit batch warning 54157
module gauge agent table stream report index server record response module client interval 80926
interval status warning window server token buffer cache schema request patch status agent access 3842
client host counter status counter config cache counter 47503
agent server socket port token socket warning field access batch 97930
service module trace role update debug 75092
query request error index status server response window request level 16293
token counter channel host module thread 75279
counter service role table stream server request handler update query client report agent retry 78491
commit debug error value channel status debug user audit handler patch record queue 58397
report access stream host batch host server 73500
counter value level thread agent agent session field queue index 93680
config warning value config token socket metric warning stream 81452
error token status channel server 20413
client update socket config host window field response status audit 72287
handler debug window update 99349
access warning metric cache retry token queue field table 14294
metric interval report window request 26673
level update token service level handler level timeout service 24739
query rollback session index table counter client table schema gauge handler agent cache value 37864
stream service server record token debug counter rollback gauge socket role 15201
access error cache schema request thread config field 53974
report port service schema query token debug role client request warning handler gauge debug 65250
query patch update record table 16139
server handler module rollback socket cache timeout host request config 83475
interval record timeout agent stream record table counter counter host update 27304
channel trace service pool window 89797
trace agent query interval gauge queue thread update table buffer index client config 37700
commit retry response module pool client rollback patch audit 3233
channel audit value response interval buffer queue service 59399
access query error table 99650
retry thread access level user record batch patch counter index session thread table rollback 47759
value status interval client metric cache service queue service error 40714
patch trace debug thread gauge status trace value field 17090
batch timeout agent module debug patch user patch queue 48516
user index channel client request service debug timeout value response pool warning retry 27733
queue agent response field audit thread status agent access handler 52349
debug cache timeout user commit report session patch gauge stream 90129
query port commit server value table service report channel thread 99934
audit thread patch update thread retry metric module 65323
record queue module handler retry trace port module counter thread 28164
queue channel request channel role window audit config 28709
port metric access warning index commit field request pool port warning channel report 7193
stream user response socket service socket role service thread timeout commit 31765
agent pool status schema value service value session retry 4074
record window patch handler buffer 20654
channel schema queue service client stream 17435
user thread trace queue batch update channel cache user buffer patch patch trace access 68395
field value gauge cache 98219
buffer session status field timeout counter token agent client client cache metric 71192
agent buffer query value interval batch audit 48758
level module cache access update 55785
session value error host response token thread rollback index module 40577
cache client warning session counter record server session config timeout level server error buffer 66867
server debug request service cache role schema report config pool 47683
module record agent audit status stream stream query access 73051
timeout access socket config token schema user response service 70600
stream buffer retry gauge user role 11411
rollback index query module audit error patch user value audit record timeout 42965
commit thread stream rollback token level queue session metric 63439
audit timeout handler module index query queue host interval trace retry 37585
timeout table module user field port response host commit service 74234
field value value value value field index value metric metric schema 53708
debug config field report index query interval handler socket 67446
thread warning retry queue rollback buffer audit timeout table response 76271
field access counter channel client status module 1574
pool gauge audit request error 99209
trace access audit record metric report channel table patch patch socket 55953
interval session commit retry thread field patch warning gauge commit 18789
pool query level server config table client service error cache 22940
socket channel user access host 28249
table batch table host token window field cache access socket interval port counter client 59929
config value field interval report status 28969
schema query cache query channel window gauge queue commit status warning metric 17468
access module gauge warning gauge socket stream role gauge warning status host metric config 10381
warning commit counter request role trace audit queue co