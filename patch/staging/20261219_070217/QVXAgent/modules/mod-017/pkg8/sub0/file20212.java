# file 20212 of QVXAgent
 audit host rollback window counter socket access metric service channel query update report 41238
stream table handler user cache session error retry status debug index config client 1026
trace error patch buffer audit update counter module 74681
metric token buffer interval value channel error table report retry 82489
commit interval update metric query table 3876
server channel index status index trace trace 78413
gauge query request agent host error server table batch 13077
update service table warning retry handler port metric queue debug access channel rollback 51346
queue request handler retry service session queue host rollback retry debug 47125
value audit queue field token metric metric pool agent cache update retry 38806
stream field counter audit value retry gauge batch debug index 5462
gauge user handler session error 33177
request access status warning report patch counter 43247
debug metric rollback error gauge thread socket warning handler 17852
response gauge config queue port thread debug 18024
port stream status patch record service value error buffer value window port cache 2407
value queue counter audit value 1558
status channel pool patch 58663
socket field level response role socket record index query debug schema 85084
error agent token value timeout request request 14675
handler status index service window client pool 72528
patch error window stream config 69235
value value report window level host 63169
session buffer session module stream audit field user client agent pool handler thread value 95432
buffer client update retry port commit 4676
rollback warning channel stream query server metric schema 31364
timeout cache timeout update buffer interval thread pool module request cache 73629
queue socket value thread module retry cache client cache pool 57835
token batch server report server commit 71303
commit patch socket metric module table thread batch timeout 4339
debug commit interval rollback value rollback 17322
audit gauge status counter timeout session debug trace rollback audit 58918
report pool handler report port role field counter 25743
handler report config retry field response 93930
gauge interval batch gauge 21642
error warning batch cache socket rollback handler socket server table response port access 74328
gauge trace status agent client module role 32930
commit thread index metric user host server patch value host response debug 3479
table user role queue response config module record warning commit buffer retry commit level 11152
queue timeout interval value host pool audit batch query retry thread warning 55461
update update window level retry schema retry 31452
agent buffer patch index queue update 63587
schema session host request timeout buffer field thread debug 88811
rollback handler user retry server buffer 87062
query host level trace audit host host session 26237
warning buffer field window buffer handler warning channel handler timeout agent batch 58484
trace host table trace field 63071
response commit handler pool 53774
window debug error report warning window pool query debug error schema status 49