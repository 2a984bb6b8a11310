# file 1173 of QVXServer
ient table 34384
handler debug pool server request 89098
request schema module request timeout service agent service warning 831
access field response record gauge audit field agent 64566
value field thread role table 80676
commit audit token counter cache port role interval schema 57678
access socket value socket debug warning 8917
schema report level token retry gauge window window 6373
server host level timeout config status 57476
field metric request request access audit request index window 5648
token field response config pool timeout session update 39236
access report schema counter response update table client retry cache config gauge 69750
index status report trace buffer stream channel field 14965
audit cache handler pool patch debug 35023
module audit pool table 87582
role host metric report module query config user gauge level value query user 47532
field schema field status 25283
queue channel rollback record module buffer 37789
channel timeout module cache access buffer service access audit module 83778
update request batch debug schema 96975
cache cache status query queue debug handler error response config 33750
request module status query status record window metric queue host 2710
interval status table cache response socket channel agent audit response gauge token 29321
batch port window trace gauge user server pool agent status batch debug access 44163
timeout query queue host value schema counter schema 1808
warning counter request response agent query commit pool gauge query schema rollback cache 78773
error channel access table host error patch debug session 22523
queue pool role client config role buffer level module server field field service 55545
error access client table client schema query commit cache stream 29176
buffer user handler token 69213
batch audit host report port batch counter 3867
timeout debug window socket token port access patch 5299
table record thread rollback user 62606
counter agent module token record batch schema error user 15719
channel warning token gauge token config timeout batch metric trace 12371
session field client field trace agent host channel record 36492
socket window status stream queue update agent debug client report session socket 98620
agent window channel user metric update queue update client 30574
socket report port interval 60542
response level index query report record channel 27997
pool update update config trace interval session 87319
value window record status request 62751
value thread port error field trace thr