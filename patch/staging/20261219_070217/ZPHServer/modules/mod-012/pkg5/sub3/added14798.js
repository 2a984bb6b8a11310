# file 14798 of ZPHServer
ge interval report counter module warning metric thread pool 46231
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
trace access update debug trac