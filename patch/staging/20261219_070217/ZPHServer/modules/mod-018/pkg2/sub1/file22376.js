# file 22376 of ZPHServer
t channel thread queue record channel 57977
update level schema warning schema field handler commit index pool 17918
update response field status socket error status socket handler role debug schema rollback 26335
batch audit channel metric gauge status port interval 99308
update service table record commit trace record commit config table pool counter access 4696
client commit response timeout thread module service response batch token warning metric request 28568
gauge socket agent user level counter access report role agent server service warning service 33337
error buffer access server 65987
request client error counter interval debug warning status batch retry 7375
timeout service module update 22096
cache cache counter timeout debug queue channel thread client 89353
role stream index stream commit 25077
access port request table table level 78492
field gauge error debug module role query cache port metric channel error port batch 77950
query window status user channel interval debug 45984
window access response counter config session report agent 65243
cache counter token port debug 10901
cache index request pool handler rollback host cache thread host timeout gauge client 11532
agent module schema interval update socket buffer audit channel stream trace 36738
pool gauge response service timeout timeout table batch role status pool window query 93529
client patch counter client 22736
record role request config token commit service schema 77595
debug pool service access queue level 96633
stream handler field server pool status rollback thread status 96544
pool report handler server request field service audit pool module 1956
audit port config patch timeout value status 16045
gauge level timeout query window level patch table service request debug warning error retry 36124
handler gauge buffer timeout 59815
socket role request level audit host timeout update 5226
batch role report metric level buffer pool module channel record 355
response value rollback status table field service 73674
patch commit trace client 1729
user debug client debug 31250
patch role retry rollback update stream retry record client gauge report commit 72062
response warning socket handler channel 18125
response token timeout field status interval token session query gauge rollback queue level sock