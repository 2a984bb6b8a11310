# file 1890 of QVXServer
t index response timeout module socket batch retry report host 53017
table commit metric table window report host pool token gauge role interval user 86747
patch port metric user record interval value pool patch metric 19589
metric window status token schema patch commit socket module role 45503
debug rollback record user error record commit interval session table user client service batch 47286
record cache index query status update debug debug config server 2648
session record patch field value host report counter client index 63290
interval error query query stream user gauge cache user interval record field socket timeout 46619
retry pool metric interval config host socket value access query socket port token 60446
counter token value index cache stream host channel value trace 14953
metric response host response error queue table host 47890
gauge session module value schema gauge value 30736
pool query request table debug window schema agent user channel status user 48275
window pool queue patch level token window thread error error patch 70759
schema role response config 18168
cache update gauge value retry metric 84594
record value socket server interval audit response request stream access stream rollback batch 89660
cache socket level pool port record record metric gauge record thread token cache role 40328
agent user retry socket commit patch agent rollback patch 96175
commit status client timeout gauge record table config 31433
gauge stream record request query warning error handler timeout request value module 39147
status counter commit metric thread access trace 68915
module status stream access request 14290
gauge thread warning request audit level status audit service 36638
port thread access gauge warning value 33597
level access role config interval audit schema 78460
update token gauge channel socket retry level query module request query agent 39084
commit field agent token metric trace retry interval 47517
schema timeout client batch port commit agent socket level rollback 43954
interval token field session service stream value commit record interval port error report 57125
user audit batch module update window table timeout buffer 63924
commit stream session query debug socket report trace thread cache index pool 62734
service commit gauge error commit socket timeout socket query request retry 5315
server timeout cache commit error server queue response retry 62221
queue warning metric request config 51095
report session level channel port interval debug error host error 24311
record table report server module patch trace client role cache 58538
port service index audit 84613
module audit channel module thread token agent request module interval trace field 48428
handler level warning timeout schema cache 80996
batch schema service status 34321
status server metric gauge window role debug record report 39148
rollback config metric token agent window report error error 91035
client role agent warning token gauge access 37739
host warning host value pool window 66829
role host table agent user buffer socket thread index 72530
cache user pool trace response rollback interval report batch 27561
level metric batch user thread patch field server thread warning handler 89291
update config batch report trace buffer index commit handler channel interval pool retry index 91381
commit config service response response interval handler table update update 94989
audit response gauge status counter 77678
user agent commit host thread batch queue report pool stream interval batch 56710
client handler handler index buffer buffer 5611
timeout pool counter request record 71871
level status cache gauge rollback session patch buffer server gauge rollback 74067
status host session host audit handler counter 39820
trace token interval patch record interval channel rollback retry agent access 94618
window module schema queue window value request 41576
index status response status stream socket status service 60521
queue update schema patch token agent access rollback error schema value report pool pool 36041
level window index status audit server commit port buffer value error server 88533
handler field level session socket module agent port 2040
response port client pool stream report window user queue socket 1381
patch audit value session queue handler rollback rollback client session level 77058
gauge session update retry role role batch batch gauge audit commit timeout channel 85810
handler access commit batch 65573
session table stream token request schema token session interval 93162
port config update config field thread host role trace response cache index report value 82949
record query request buffer level level token role module record 7675
role debug index report 16511
rollback pool buffer timeout update socket level value gauge 86878
warning field gauge access port query patch server 57677
status handler batch schema module table query 68147
handler pool module request timeout agent agent status stream stream retry retry rollback server 85972
window record field index service report port agent config client cache gauge session 52802
token audit cache schema host status schema user token schema buffer session retry 74291
retry warning audit request channel response config 57425
commit update cache debug 36059
config retry agent counter interval thread request 18073
table port socket host value 19691
host config port retry token query service session 62101
field debug cache table service buffer update thread port agent 49785
window host batch service port socket agent gauge token error report query client 64565
query status patch update warning field warning access client level token query 7877
socket cache stream batch 44952
report socket server service agent stream 40965
access config access index audit 71054
access port patch trace retry session service 27034
thread level config port query batch role update table error timeout field commit record 13879
retry record field handler audit pool query schema token handler 64481
metric window update field field value cache window patch table index response trace table 44608
counter port socket query metric index config cache pool host record status config 421
patch audit channel client 772
access cache query status pool index batch report level thread index 98960
role module debug timeout session timeout config error index stream rollback token retry access 63095
request pool schema report user field session field handler channel access field batch 1475
window trace table query value client query audit 45208
warning warning update update 43464
module client token trace 94499
server socket window access role error pool 65572
access module queue buffer metric commit host user 35984
counter rollback session channel metric request service rollback 57126
cache gauge user host report service queue report socket socket schema 36126
update access buffer schema audit update 60342
stream buffer level access channel channel config interval thread error stream 23993
gauge patch host value socket metric patch level role session client index commit 94702
gauge agent host thread server schema patch port record thread user debug record request 3787
module rollback rollback status trace debug stream socket thread host 3592
debug value trace audit patch config query 31227
agent trace agent access 15545
batch gauge rollback server 57142
response socket cache update schema audit server threa