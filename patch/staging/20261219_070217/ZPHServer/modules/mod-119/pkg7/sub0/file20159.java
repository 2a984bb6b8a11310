# file 20159 of ZPHServer
sion counter patch 37523
gauge query patch timeout schema token query socket host 69743
config stream interval server 5896
status index retry query report client socket debug report index response socket index counter 14201
socket stream stream report value report report stream 40682
port rollback error counter status cache 73777
buffer buffer user report record 57185
warning error channel commit error agent stream error index 85101
thread request channel server client warning status stream channel 47569
index agent rollback commit channel pool query update queue config metric cache socket patch 70053
debug session queue field trace config module warning status patch access channel warning port 62504
debug field window level session token channel host rollback socket port config warning debug 15057
trace role token field port field debug interval batch 64611
query thread rollback counter update role metric 8908
update retry record batch cache level interval update level channel config query 65169
rollback value port update batch batch patch channel debug field agent retry service 63006
audit response debug pool response patch token pool 17557
buffer socket audit config agent warning level agent timeout role 91578
warning token rollback service level debug 4145
request buffer response config handler buffer counter level 47408
token thread counter schema metric warning field channel window update 56993
timeout socket trace schema rollback session stream trace stream audit 17714
field batch port module queue service module user thread access 91692
interval module counter query counter request query table report batch record role buffer 26608
warning table socket debug rollback window socket module table gauge user 33561
stream warning request queue agent buffer counter handler patch 83745
interval queue table field channel stream cache 85231
session warning socket update session warning 30486
response index queue debug buffer cache token 91174
thread rollback timeout user client table 34384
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
session field client field trace agent host channel r