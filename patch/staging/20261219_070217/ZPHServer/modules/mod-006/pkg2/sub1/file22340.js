# file 22340 of ZPHServer
vice query trace value server queue audit cache agent update request 49269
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
batch debug patch thread query agent 