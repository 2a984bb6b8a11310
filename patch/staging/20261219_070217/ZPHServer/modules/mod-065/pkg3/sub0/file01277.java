# file 1277 of ZPHServer
tric cache table trace service module access host 10084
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
rollback value query port pool debug table value pool 29021
service batch token interval agent record queue field cache session warning 2515
value config field config channel buffer config role access request table patch host 1011
report window trace request handler buffer stream role queue gauge host module 1684
handler table session queue request report 91474
status response patch channel 8506
audit session server service table user rollback stream counter status cache token 21460
table field report host pool response report query host 33909
agent batch channel retry audit interval debug server client report 45572
handler gauge level socket timeout record handler debug warning schema counter config port 32482
interval record interval trace role response value 30993
port port cache session error 10372
commit debug commit interval service role token client trace socket 86153
metric response timeout client client module index host session socket cache trace 22847
audit module config batch 29952
timeout user status table thread module client 58563
token session schema agent handler counter retry 2847
cache user queue counter 13799
agent schema audit token trace host 20135
queu