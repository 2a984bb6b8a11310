# file 5859 of QVXServer
 record level module batch interval service 12375
buffer interval field batch session warning update 8595
config pool counter request patch client pool service port socket field stream trace error 12579
commit audit client host pool agent config schema cache handler warning value timeout access 34607
thread index schema socket 19160
response schema query level value port batch cache stream service port query level 5573
metric commit config field counter level warning access commit port counter value rollback audit 45908
audit commit patch access 23041
host table window schema 73698
thread error update gauge debug batch 65511
rollback metric warning commit retry port buffer report patch channel report field 72049
module patch field socket access server host response table channel token config service commit 6594
audit socket port handler metric response window window 39916
pool handler channel report stream batch rollback status role module level queue host port 79104
session field token timeout 3897
channel debug user module response service batch 45193
debug access agent client module warning index query rollback batch gauge 19555
window agent trace handler role 39127
record counter channel window retry request thread 94196
server table interval gauge warning schema cache response access record 95007
gauge socket record update report record server pool module server debug 54490
retry access pool response trace service channel session socket cache commit 57296
window queue level client response report error rollback 82982
index buffer pool server pool report agent access server debug module host field 52258
query patch record debug rollback agent window access module metric 72493
counter queue timeout user timeout 12547
response module channel timeout handler patch socket client session metric thread session 20875
role channel server patch config warning value thread module thread 90579
token service warning retry config service interval 79157
commit config config batch access error gauge index audit field stream 47809
level session channel record field cache window cache access config agent 75430
access session warning index batch window client 70736
thread thread window error retry config 43404
service stream user patch user agent field server cache metric role window 30265
module session rollback stream counter counter schema response session buffer port record agent token 78886
thread warning value value session host token channel token channel schema request report session 6267
session thread host value status index value service 96772
socket counter stream error queue access user 90809
value timeout schema report user 33482
access channel access session response table metric interval cache 20222
timeout commit thread token trace window port update channel 4386
rollback schema response config gauge 50617
table agent session rollback commit debug record socket table session query 47023
update client patch config update 24839
error timeout rollback agent socket debug handler socket record 92728
status agent response thread record token response table patch access query metric field 61920
config queue handler metric table response thread counter timeout trace field debug buffer role 32668
timeout record metric record port user audit counter 35903
report timeout port record window 53275
cache index response pool 2057
debug gauge port level token commit server report counter socket level cache 61249
config queue session warning port role 72790
module handler buffer interval stream config buffer access rollback batch service stream window 90145
counter retry batch table socket host request value request 94234
record timeout handler rollback client level pool handler cache channel config pool 21520
pool status trace level request 78712
status debug gauge update thread retry thread role channel value metric gauge 69703
patch table host metric 40857
session patch server session batch audit table table queue debug update timeout user 85509
request gauge host commit gauge 19475
rollback role response patch error schema rollback table status 84769
socket token gauge socket 59304
rollback patch session stream module rollback client batch update commit commit counter session 10328
thread counter batch index report error patch rollback client 63962
trace level module channel 1768
schema error config timeout request host index access warning w