# file 16506 of QVXServer
cache channel rollback audit 51609
query pool role query stream socket 93914
module pool handler request warning access 82581
warning role session commit thread session rollback socket audit 98699
timeout commit report level value field interval rollback window queue field counter field 47228
debug batch handler status batch 49406
stream request gauge buffer query table window report field record 43520
report access retry retry audit token window module query debug gauge metric 56624
rollback value request field window counter agent 81891
module pool access counter patch index counter level port record 33465
response trace role window schema audit 57439
warning channel handler port counter table 96685
table level access user report counter status role user schema user metric 31481
counter table module session update index retry buffer query error index debug service handler 95839
token config record pool request user thread 63750
rollback client index field error record report timeout socket queue config record channel 178
warning trace rollback window channel pool status role client queue query config 65733
schema update commit port update report debug rollback stream report 70122
module patch pool module module rollback report client status queue 20818
channel socket retry warning interval patch trace response table index error warning request record 77444
handler report server pool query module gauge 16653
gauge thread host user session debug stream update debug timeout index 97183
queue schema timeout index 81406
field patch host update agent 13361
interval request error debug value metric handler gauge 9421
window batch buffer value metric metric table error warning counter status interval pool audit 5924
timeout config retry query config request trace metric response debug 45114
interval interval socket schema queue pool stream channel 7285
user query channel client field request update socket cache window token 33708
debug response value error server counter error patch value buffer retry window token 93609
commit error value queue commit response field tra