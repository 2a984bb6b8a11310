# file 3747 of QVXServer
l 69494
timeout rollback host cache 80659
timeout field thread index request warning session commit query 23005
socket index role service token warning value 8867
server query counter socket thread batch table error 77369
socket user warning retry audit 12134
handler host counter module debug patch counter module role gauge query 86871
status module value config module pool role user stream batch 11751
user client metric patch query rollback field record commit record cache buffer record level 1886
retry timeout client client pool warning agent port 28846
host retry pool service cache module config record warning query service 34795
response error interval status trace pool interval commit request agent batch 44569
agent interval status record commit config rollback 34626
record client query service config table level server service 15222
agent error record status commit window 52391
port table query client buffer report role agent patch 69912
timeout table user field window query cache request 67879
status role port agent retry pool update port module 23142
metric user agent interval table timeout status 45942
report pool table index level 4386
rollback pool query access role window interval metric token rollback audit trace status batch 36792
pool request agent service agent queue audit channel client 31977
gauge interval report counter module warning metric thread pool 46231
user debug record socket host queue client update 68188
query level agent error handler response port 83925
record access index commit interval index index gauge counter 11480
cache agent rollback retry module role client 45349
retry schema pool index table error commit module cache stream metric host trace 37784
value trace retry report update stream 67237
rollback module pool handler report error stream status cache record patch interval table counter 76449
index counter socket field batch config metric field queue 23086
patch host metric gauge token 55443
request schema pool window service 23994
client socket value query trace update 22828
debug report user error patch status response client rollback role session port field 6387
schema query service token 55426
report response interval batch session 961
batch request commit index service timeout field cache gauge 63702
buffer retry counter counter trace index level debug 97229
session metric debug channel timeout channel user thread 28585
warning commit update access retry user module query token 85236
thread request update debug 77771
request counter access handler debug patch agent 75915
error buffer warning handler update window audit 56575
cache update cache session schema 66508
token commit interval service client 13637
service user handler response 63182
query role thread stream commit warning channel request service stream counter timeout request 6194
level session record query module role gauge thread index port module commit report host 84111
index stream handler update service batch buffer 95617
record counter record server 44173
agent commit gauge debug warning service commit queue index warning status buffer debug window 64906
token debug field request handler patch commit 41143
table metric schema request debug token 90902
session trace level gauge service value update host debug pool metric 77384
schema counter audit client debug report report gauge 22952
channel batch trace field service module user session session trace token schema 35785
error channel table level response warning stream commit channel rollback level index record 96359
socket gauge timeout status 10850
buffer buffer server token retry batch user thread service schema 78047
patch trace record gauge metric batch 84699
report report table service role handler audit service 2722
service trace retry rollback retry gauge timeout field 20675
config channel trace socket socket 10473
queue retry warning buffer role schema report record warning port error table level 42443
query error user error value debug queue timeout queue port record rollback warning request 65328
trace debug update handler status service audit batch queue thread patch request module user 37660
schema server update thread debug rollback socket client record user rollback retry 65467
trace access update debug trace metric buffer patch 24410
token role buffer interval queue trace value 10832
report record response metric retry 8651
request timeout query update stream token value queue queue role role access timeout report 53056
batch response window server index batch token user update metric 58681
audit trace role record debug trace 73183
gauge rollback query socket 96657
thread report commit record level timeout 75803
status thread update metric server schema metric audit session status 68272
user thread patch buffer audit audit stream service socket audit 32540
commit value request level 56115
access trace audit client channel module channel patch window module config token queue module 32067
cache stream schema debug trace 95165
response agent pool buffer host rollback channel rollback error error patch 74146
stream value retry config 2625
error report session pool level level batch host client access thread session window cache 87265
client metric access access audit metric report socket stream config timeout interval access channel 69779
request value client record schema socket schema value audit value batch config 21137
response query warning session status buffer 10642
thread s