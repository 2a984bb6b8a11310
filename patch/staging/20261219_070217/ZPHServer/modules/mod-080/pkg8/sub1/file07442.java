# file 7442 of ZPHServer
port port client agent gauge interval host 36692
channel retry audit stream report request config rollback record user role role level access 99835
interval rollback patch request queue module host table 84005
queue table audit patch request stream patch 26208
agent thread stream field retry retry trace 1659
schema rollback query schema response module server debug queue client commit role config update 36245
timeout window metric update audit timeout 1629
rollback request thread counter report status level service warning 43941
batch commit queue schema server agent status handler error gauge window update 69859
role batch report status buffer server counter server status error 12564
window queue record index user buffer patch level warning report service user schema host 50405
session index counter trace gauge interval batch 68854
stream host agent host level report token config channel audit window retry config agent 98586
role buffer status report field level port index counter schema update index config retry 55051
socket level counter channel session update timeout trace status timeout session user metric rollback 33592
agent agent index counter channel host client metric host table 48741
queue agent commit retry table status token buffer commit 51947
module error gauge port record module retry pool trace agent batch 80841
rollback record response batch session timeout role interval query update module index 54002
level handler service handler report window module buffer 74931
request port value audit user session window response 21472
port error host user report handler token schema table trace trace client value 71841
record table port retry channel role timeout handler config client table 35750
host debug module client 77793
user socket error port cache server trace access update cache 68740
record socket gauge config cache counter level status window 40866
token request handler service 79901
client timeout trace retry timeout timeout agent channel request gauge channel record 67559
response table request host window interval client field buffer handler batch 56987
buffer level retry queue host service error window session response config schema 66821
gauge request trace counter value trace 94618
metric counter timeout audit queue trace response session gauge server pool 58151
patch patch record warning token role 812