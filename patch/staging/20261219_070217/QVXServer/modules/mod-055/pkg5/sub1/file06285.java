# file 6285 of QVXServer
thread role channel value metric gauge 69703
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
counter debug socket handler buffer service retry batch handle