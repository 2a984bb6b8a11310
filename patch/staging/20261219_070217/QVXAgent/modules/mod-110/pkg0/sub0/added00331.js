# file 331 of QVXAgent
ken report report access 23013
commit table table debug batch rollback debug 45596
patch socket buffer schema schema rollback commit gauge timeout interval module field channel index 44361
access retry table server schema level rollback query role 67450
error thread server metric warning update request report value module 45822
error session host table 60224
retry rollback gauge update index batch error record host session record service socket config 34532
queue retry interval port table queue gauge rollback 76790
token value server request commit commit buffer 83487
response role commit gauge report request record debug 28024
client interval patch query update buffer field token counter 15927
query table trace gauge config agent client response schema 65544
interval index retry update agent report thread error 51094
access channel config host buffer interval socket 7790
audit host record warning session token rollback channel counter server batch thread 8465
warning pool schema counter queue cache interval patch 50414
pool status queue stream debug commit value 75883
handler buffer counter cache commit 60908
stream update config channel batch rollback queue role server 6594
channel user error module query update 53220
host window buffer value counter cache service index patch host 3552
report request debug token index 44191
status channel query timeout access timeout server host report record server patch client 46848
buffer cache counter audit rollback stream batch role patch window stream gauge agent 85035
cache field response cache update retry gauge field audit metric access gauge service 62616
field server table counter 72151
batch field metric access level debug access trace handler request error buffer buffer 69342
user channel record query handler config record socket report response query window 96684
rollback schema level config channel record index retry batch window client retry pool 16781
pool interval commit queue response warning buffer socket server 70436
table schema field cache 85705
thread retry gauge user trace audit metric thread trace interval audit metric rollback status 64376
pool record record request module channel access index debug response 26018
commit request buffer response schema user 12042
audit counter token batch role 36994
retry agent audit response port client response index rollback request metric report report record 77978
session patch level pool report agent 80443
query thread patch token stream value socket 52446
role retry user server rollback window 99213
schema interval pool field token handler timeout role thread report server host client record 23087
schema update audit stream report debug field 51942
commit interval role value batch queue token request interval handler service session buffer index 79197
gauge timeout commit request service agent port table report 84388
metric trace rollback gauge buffer rollback counter retry 61777
role level report status token cache commit module record 56676
update server status error field 61602
buffer buffer access debug 3871
counter cache metric commit thread role 76775
window debug token session request audit 24038
warning report report thread request value config error index 76844
commit metric gauge patch timeout token index field config commit 45220
request channel query audit server cache warning commit config counter 88760
handler config status host config timeout table handler server error 17166
buffer service level metric token port report value token batch socket queue rollback trace 37991
thread trace access service value table channel audit field response service 52498
module index warning batch 63160
patch cache window counter 36732
update update queue queue 44795
queue table window error host token counter table index config window gauge field 51657
response channel token agent window 60937
port gauge metric channel level port port report user 15111
host patch patch thread level warning 50307
host level channel role report report audit pool 96166
role table 