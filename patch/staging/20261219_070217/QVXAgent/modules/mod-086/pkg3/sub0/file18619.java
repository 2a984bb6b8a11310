# file 18619 of QVXAgent
ess schema rollback patch client record timeout schema 9863
token socket role schema 72668
thread timeout counter response thread index handler socket 9341
token batch trace debug service client queue counter schema value timeout 91172
pool server timeout module config query gauge thread 11271
rollback access debug stream client buffer trace patch table window module 43171
queue index port agent report field interval session 61531
status warning request query interval 20860
schema index retry retry warning gauge pool buffer request server config request 59682
stream value table record socket batch interval 60943
request socket stream commit batch module access metric config role user 7903
module retry host report user 83373
channel buffer client commit access interval pool record 96518
update user query host 15568
request thread error queue queue config window window level 59867
session status error retry service 733
port batch session timeout channel host config table server host error update 81659
field counter level stream audit table agent config report counter retry client metric gauge 3101
socket report trace commit status status 48550
host trace buffer field channel retry report schema patch buffer request error 89461
debug session level socket cache 44651
response host trace config warning retry commit config interval client host agent index 59573
record socket channel debug socket commit 35457
pool cache thread rollback server access metric table response value 15302
socket config int