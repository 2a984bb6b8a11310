# file 22676 of ZPHServer
unter request buffer index 40171
patch report update value trace retry update 29499
agent handler audit gauge field level interval config debug status 75360
field schema socket server timeout handler query update schema role response timeout 33204
thread interval module stream metric 95841
level request batch window pool 92565
thread service interval cache service 91725
cache update index update rollback retry session rollback pool 70717
rollback patch agent level session trace port user 23410
field value interval value warning 6564
session status warning window pool error report channel 64558
debug status error value request session table 63216
gauge host report request access 21211
timeout server batch gauge schema channel session table debug response 98400
schema update timeout config counter audit retry record error buffer 7497
handler interval schema window table interval retry report record interval 12510
thread role session counter gauge window module metric 52736
field config thread rollback 24134
buffer timeout client port module gauge index session report update gauge trace field 53740
timeout user role thread service index agent index buffer 39726
counter rollback error interval error handler window counter client gauge rollback 9887
stream update request rollback 5655
debug trace query record service interval 84144
warning token interval trace window agent module debug schema buffer metric counter access 32881
audit record agent token status error 95907
level schema value gauge status socket commit error 31704
port response counter response patch client pool port config interval 48634
session patch table role 13273
channel status handler queue host role r