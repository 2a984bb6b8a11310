# file 20972 of ZPHServer
etric update stream config role 80057
schema commit update module 9597
status access schema access 11896
socket warning schema audit commit retry level schema service session audit error 30497
level commit counter thread access access client 42304
status server trace socket token trace rollback queue 19340
retry config token query pool host retry 72506
module audit index gauge thread retry update buffer thread query rollback port counter 40737
interval level role handler rollback debug buffer 44105
module module queue port service 60760
stream server error retry stream field client port pool server session access 28072
error role access token schema user role patch agent server level commit 57842
thread module audit buffer 86740
port session metric port pool agent pool level 17783
error metric trace agent buffer interval agent request queue socket cache client server 29356
module agent host audit response config 67823
token pool query server client user schema token client index query service 69283
stream user config cache batch socket response query host warning thread service 3360
patch audit timeout queue audit query update record interval status socket handler 8511
host request record client 51067
user status update thread pool access gauge index access service agent response 34961
client service window client retry queue config 27647
retry patch trace query role server timeout value update gauge status 56372
cache thread response stream trace value trace query queue module host 44289
socket channel handler trace table field status session buffer token query schema 50628
queue index warning value cache metric error level schema module agent record status 64766
batch stream port level 84934
stream schema handler config report metric update 36266
service commit warning report host response retry field metric access gauge buffer interval 31893
window index agent handler token port role token agent response config 42547
handler trace cache queue role window config retry stream table query level commit buffer 88880
trace trace value response channel response config trace update patch agent 36536
user access cache client 62568
gauge metric report agent stream report session queue schema window gauge patch agent 57734
pool query timeout cache queue config query update cache audit server stream 70568
service retry update field queue token metric service buffer pool update error gauge 49492
query handler field user buffer report response agent config socket 95903
retry field retry client handler commit handler interval handler warning 22533
record window socket role schema gauge stream query 72285
role session schema client client gauge gauge service queue token 2629
module token gauge index retry token commit status token channel agent retry socket port 28784
port index patch cache module value 61398
interval debug stream rollback agent patch user patch service socket window debug 27245
error buffer port report audit index debug index role 10828
interval buffer request schema field field gauge 95429
status user cache timeout patch report schema index module level 77727
response cache timeout batch interval level port client thread 62555
schema warning service level gauge retry commit 26648
retry window host debug query field channel schema 92264
client module agent table 32609
thread query buffer handler status user 55855
report socke