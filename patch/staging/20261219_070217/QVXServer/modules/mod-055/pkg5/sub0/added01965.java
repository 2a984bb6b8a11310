# file 1965 of QVXServer
ken error client commit window config metric 56861
warning commit trace access retry audit debug 89971
module server token socket level module agent service record 90176
stream commit handler timeout timeout socket server client audit socket commit socket 40844
patch timeout window trace queue rollback socket table buffer index 43610
trace session value module table timeout warning interval 17857
role cache socket stream 36161
client update client batch channel interval retry interval 45396
table level update value 67156
role table port debug warning queue level 12212
session request config access trace 92850
module patch response rollback audit warning index schema channel table queue 92601
channel status socket interval schema audit user service update update batch gauge pool window 58161
level window value query user service role agent request update record level 73528
client module table retry access batch channel debug role record role 24533
patch batch handler interval service client index status schema agent request report report 33392
audit module warning warning error 40953
timeout timeout timeout index timeout report trace server query module pool 57927
session agent query port query token error access value value request user token pool 48165
pool server index window commit table schema agent report status field buffer level 7300
status schema report stream 55722
client batch commit host request table pool gauge channel interval window role channel debug 42870
pool thread counter batch trace gauge batch index level queue schema rollback 32078
warning warning rollback thread report status role record patch 13329
metric module token error 58732
host counter cache update 64589
token socket queue audit gauge timeout warning session 73864
audit queue counter handler retry level level schema handler retry index error pool host 54946
module host handler field debug request stream batch report trace 16815
pool error channel cache debug timeout value warning buffer 83265
client user rollback query trace status 32572
query window thread patch query window status trace config update schema warning counter 14303
index timeout metric handler field error queue config 68530
token query metric report table schema trace update metric patch level channel client 42645
buffer client service counter buffer retry query commit update socket trace metric table token 78661
server pool level interval error record counter 80687
schema thread handler agent field value session pool thread batch 44392
host schema socket record warning buffer 40980
record queue schema counter query buffer metric index client access patch client trace schema 85993
table value field commit batch retry 86395
session token batch field handler status socket response 39933
buffer agent patch socket metric patch pool config timeout 37092
metric window thread access port debug index 54886
value value cache response 47521
metric request value config module host 52471
agent server batch update trace role token 15599
