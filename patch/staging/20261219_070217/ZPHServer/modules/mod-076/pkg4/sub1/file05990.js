# file 5990 of ZPHServer
 index handler metric batch 70617
config status client client level field rollback token commit 35149
agent index channel counter token channel service record 21792
query record access batch config level token gauge session socket 27893
host channel window token host window request counter queue channel token port level response 7017
gauge index interval value agent stream interval 73485
module value role user audit commit audit gauge 93921
query module handler socket port update queue metric warning server socket channel 81092
debug pool error pool metric channel response interval user level stream counter audit report 75540
window batch queue record token server level 90557
buffer batch thread channel update query buffer pool level socket 193
level window schema host interval request agent handler access config gauge retry 96447
host client handler user request interval role port index pool request 66272
index counter agent response channel report report client trace record thread value client 42969
metric stream level report value level patch retry module rollback port level handler index 23811
metric report timeout update host config retry query counter update batch 6155
report trace client update batch service retry counter service service 69024
config error report pool config audit server queue warning host value token 21714
access rollback config client index update retry report audit role value update field update 64490
port request table host cache trace field report field 49888
report client config counter host channel status value batch channel interval 77501
queue query status error gauge status user thread debug config metric query audit batch 21829
rollback retry session buffer value 53425
value audit client timeout field retry channel handler gauge token status value 45692
pool audit pool interval 24551
role thread host session metric audit request timeout cache port timeout retry 45031
service retry server table trace agent commit 39712
channel level metric counter trace handler role field warning record service stream timeout cache 59487
commit index user window role batch debug handler handler module client debug rollback 19785
value metric level timeout counter commit cache host port record session commit counter 16458
query debug schema field 35584
cache retry retry index level rollback 74218
buffer table interval queue debug batch batch 43675
request gauge audit session 37648
service server update debug handler field warning access access module interval 7153
update report server host status response pool trace retry update thread 4648
interval record socket host port request buffer service 98192
table socket session update pool 47992
rollback token cache batch interval commit cache trace 15999
value host interval server warning tab