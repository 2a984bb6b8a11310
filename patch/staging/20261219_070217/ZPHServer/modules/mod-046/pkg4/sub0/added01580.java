# file 1580 of ZPHServer
module cache 19821
agent socket user value window service agent 9382
status user commit service server service status metric host module batch handler session cache 35269
socket thread queue field timeout record handler table metric field schema user 21349
channel user window query buffer value value 78283
request warning module value cache client metric host token handler batch port rollback 98417
warning channel access module client query agent server batch retry port 89246
table commit patch response channel batch batch 26231
handler status request buffer client queue metric client 64281
module user buffer thread channel level field report value commit report 37030
client field stream client user commit metric thread commit stream module record 14466
token warning access audit session gauge response cache host rollback value retry channel 52001
report status queue value module counter rollback level update token token 61073
value table port commit commit window session gauge commit handler buffer update 16664
counter session query audit debug server server client pool 41917
table host timeout session access cache stream query error error 69049
access server client thread thread user channel 97905
port config host query port stream patch 78943
warning metric record metric client stream status host error gauge 63708
rollback thread metric socket gauge socket role 15678
report agent timeout cache window role pool trace table role role 44467
host level timeout retry pool service error level field response queue 19109
queue record audit metric counter session error 61429
access host report role session buffer module table client warning window thread counter 19334
session queue buffer config rollback trace rollback session response channel buffer debug 86304
retry thread interval batch host token debug service warning port service warning level cache 41046
audit update update role metric 71946
level update cache stream error error error user 14235
buffer update commit counter role server record rollback thread query port metric 16735
token server commit interval patch server channel 24391
timeout rollback query field patch record server commit user 31489
index error session server 81008
queue rollback interval host 97765
handler request agent queue warning thread 14787
gauge buffer stream queue value token debug metric queue channel cache cache 13508
warning client pool level value interval token channel index interval cache buffer stream access 88822
cache session config request error role thread 99929
window timeout retry interval debug role 24686
table query timeout token pool warning gauge 64113
debug access value stream table server field field metric level 95879
commit counter cache response request thread trace request cache 54622
patch interval query socket index host role error commit level 88694
role warning socket schema field report agent 33179
timeout role trace report trace status handler 34501
rollback rollback debug token commit 29802
buffer value thread record report metric table warning table timeout role record record 68587
module user index status update warning 22718
buffer interval schema channel token retry server error error update module stream 67713
counter request socket record host warning debug thread index patch patch 69278
error audit window queue status record report 11366
agent buffer schema value socket interval value port error token rollback 52605
token rollback response request socket port field channel index batch 62478
window queue batch channel server 58876
config role host service host session channel config 97716
stream commit schema gauge retry host timeout 86524
user audit channel access gauge cache timeout agent token gauge queue counter port 37356
request pool queue cache warning schema batch 93914
debug service update socket metric status table batch server buff