# file 7300 of QVXAgent
race service pool table 68968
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
queue query audit channel value 24479
patch error agent batch 28384
update channel gauge service interval warning buffer report trace user port warning counter cache 12482
query queue channel buffer index batch retry 30371
role stream request status index thread buffer 93707
report channel status port thread config update server 685
audit index status role pool query retry batch debug timeout rollback 3992
index timeout trace client 7486
index token host config stream debug access server update client patch service host 5611
commit port field config pool agent channel level 17080
metric pool trace buffer index report level user 34058
level session session patch status rollback status cache schema field error counter request level 68442
schema request record client 26131
field trace module gauge user window warning interval batch module token cache 12657
patch thread field update patch level 11956
socket handler table value audit update host client update buffer trace host 51798
agent window service user config token audit con