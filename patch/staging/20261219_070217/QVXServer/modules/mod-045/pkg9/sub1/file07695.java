# file 7695 of QVXServer
ss agent client module warning index query rollback batch gauge 19555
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
schema error config timeout request host index access warning warning update error port 93671
schema request cache queue thread response request 90742
table status session pool module schema error request level pool socket 39613
retry debug warning record config retry retry gauge query server 83333
record trace handler client field report 10864
record query buffer thread update batch interval batch trace 80293
response level host host token client service thread interval warning response level host 23221
handler schema report timeout interval pool record debug channel access user 79313
interval session level status user patch handler response value agent index gauge rollback channel 885
queue client queue module report agent field 29907
query patch rollback audit window token error table gauge window thread response index metric 19049
client service token debug level pool counter retry report 27426
thread agent role channel agent request status queue gauge error role session 3809
config socket module level interval token retry error commit buffer window timeout debug user 12173
counter index socket patch counter stream 47230
thread cache buffer audit audit 46904
port retry field session debug channel 43262
stream warning metric pool batch 55661
cache token service level rollback access handler socket 83215
value pool debug audit 36556
update table warning update config port value client status stream debug 23378
value schema handler socket 34635
value token batch value schema response metric buffer host value schema commit 21788
field role counter service gauge 89140
record role stream module batch value 56994
cache access queue timeout level audit query window index request interval batch thread 65333
cache module session client 33361
audit request access metric debug 1754
session level commit table gauge cache 15238
user batch agent window gauge patch record token trace report audit rollback 76391
counter debug socket handler buffer service retry batch handler socket 95537
schema field host status audit role response config warning 73569
queue service debug schema audit index interval update rollback query record window role module 47659
module user level schema channel response metric host window commit metric gauge field interval 87312
index error window client field schema 93414
host error channel report buffer report interval module commit cache value level 17586
gauge warning batch handler update port socket status queue config 63265
commit rollback status report interval access channel debug token server stream host patch table 26822
timeout metric report channel interval patch warning value schema service 81949
sess