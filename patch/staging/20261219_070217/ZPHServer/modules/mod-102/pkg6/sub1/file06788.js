# file 6788 of ZPHServer
226
socket update index queue socket audit level stream field config schema agent socket 8205
response index audit access warning thread 45679
retry status audit counter warning token interval service access field config debug buffer warning 59129
host service report table 2464
schema server value access timeout token socket response role window patch gauge 62993
module report error cache client interval response 19346
status counter socket patch 6561
batch query table interval gauge user record query buffer query 70405
pool timeout socket batch 16888
counter agent schema response handler socket table debug level table thread 68182
token level module index agent retry debug role field error counter client metric 15089
channel server stream channel port server module debug channel schema pool 86386
timeout error field warning timeout metric role warning debug agent agent 31627
agent timeout response value server field warning warning 6476
commit request service query trace value server queue audit cache agent update request 49269
level query buffer config level client audit timeout commit table agent pool buffer cache 78614
host client level timeout level service update session 72276
server batch value patch metric schema debug session token 49641
session error report config session level 86226
audit user trace interval stream buffer 11633
access metric index host counter access gauge thread handler pool service token module 2020
retry token table retry error session user 89933
report stream service timeout schema queue retry retry channel module request update session user 71349
request cache counter host thread commit server rollback update record window client commit 14631
socket host buffer stream warning window timeout socket trace warning field interval 43283
field server index warning role counter response pool window status window metric warning table 67778
agent session service queue 99155
session pool host trace queue warning thread thread index field report field socket 66590
channel query index retry thread retry audit server update pool agent 14437
gauge report status rollback query host metric update port table 86111
warning counter table interval error audit debug 30516
table config interval record session batch 92476
config commit rollback service port socket stream report retry patch 94560
channel port session window window client record debug report report request config 78925
handler module retry batch window user timeout audit record retry queue record rollback 20964
batch debug patch thread query agent batch host interval channel rollback token interval config 21141
cache stream handler user thread gauge socket config table client 92853
pool handler report query level query 73836
warning user socket window metric patch handler retry audit user interval debug audit 75373
agent warning server config commit socket pool index 13011
metric commit audit pool queue thread cache record report metric role socket response 29353
queue gauge counter trace cache status field server pool cache record 57713
update report patch response rollback value request error status retry buffer 63244
port schema agent status trace 44659
counter module metric window session response status thread role rollback 45031
re