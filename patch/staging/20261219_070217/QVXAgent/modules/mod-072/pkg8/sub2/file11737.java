# file 11737 of QVXAgent
ric schema batch service audit server 16239
gauge buffer schema access client query report rollback interval metric response 64526
debug index index thread request 507
level error interval window interval handler pool stream 78752
record window gauge access counter retry buffer warning trace service pool table 68968
metric index status field 53117
warning status interval counter window module channel window session 83932
role level agent record interval level timeout level commit query rollback user cache commit 9622
server schema token gauge record metric client access timeout stream token channel retry 61224
update user handler value window status field module schema module trace buffer 2587
handler gauge retry counter config query 83358
error access thread service thread session report user 8985
counter service trace table stream 67045
window patch retry access debug window gauge request user schema warning window 30423
request query cache socket rollback token warning report gauge queue 33917
gauge session trace agent warning query audit field batch session rollback user pool 9507
interval retry status buffer status interval timeout error token stream service retry host commit 18100
table access batch query session port gauge thread gauge metric access 8942
queue query audit chan