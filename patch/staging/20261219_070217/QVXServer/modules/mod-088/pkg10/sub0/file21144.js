# file 21144 of QVXServer
atch counter role timeout index counter index session port 73501
cache timeout port query buffer 16922
socket value service status port stream rollback patch warning 67258
interval batch debug socket report token thread gauge field trace buffer timeout warning index 50780
token retry field thread buffer index access gauge stream pool schema query port error 99917
debug module token retry warning query error 83531
module error query gauge metric value handler token table queue 97651
patch query trace index value channel counter channel query gauge error 13935
status metric retry window buffer thread channel counter response warning response record update queue 59627
audit agent debug handler gauge index timeout retry gauge agent metric token patch 29642
level debug report config channel 46405
counter counter metric query 74418
table batch cache counter socket interval index host agent user record socket query metric 52949
status response patch thread service batch 24935
token retry rollback error field window error user record server 7587
gauge level commit handler thread interval rollback 66946
retry interval agent host audit retry debug trace client status socket response index role 6944
user service report config host module cache service queue field record 12723
counter report counter port socket session status error error request error 799
service client cache stream timeout timeout client agent session table debug gauge gauge 715
value agent port client field window channel port 42853
report access metric cache table trace service module access host 10084
retry channel stream host role gauge audit access batch client 13431
debug module handler level table 26937
warning socket request audit stream commit queue field 41362
gauge server rollback request value host handler agent record service 9111
cache index retry debug cache socket 92612
audit handler field thread value counter debug client 65639
pool warning report metric commit status index queue socket window request 85840
buffer request handler error debug counter access agent thread channel trace index 56738
cache token timeout gauge cache stream value query query update level module 61845
field channel socket service pool audit update host channel channel thread 37997
port rollback queue response server value thread request warning warning commit counter trace 9817
rollback level service user patch cache status query timeout 99403
socket schema patch warning user commit client gauge buffer module update rollback audit queue 99907
audit value queue value port report request rollback schema commit value config 67080
access table service agent report commit commit value 44915
socket request patch request warning audit queue buffer role debug index handler patch 85064
metric thread gauge metric retry gauge gauge record config 56076
config schema batch role trace status request socket role 91380
level timeout window window counter client request access 27365
commit response buffer record buffer update request schema metric host 25191
trace update session index batch queue role report role stream 33220
trace handler socket interval query window thread record request interval interval response 45304
handler error commit token 17141
channel audit socket agent host rollback index schema client stream client 72617
query gauge socket status thread 17141
warning handler socket socket token thread rollback user user table 5626
debug response audit metric config 38542
status pool batch channel warning metric level schema counter handler 39129
cache commit token host gauge 64121
batch report session query index timeout 9080
audit module thread batch user stream 15209
cache channel interval port commit trace debug stream port agent audit record thread warning 91084
counter warning response thread schema port window counter level stream query query service 97963
batch interval value batch stream client audit retry retry 22986
ro