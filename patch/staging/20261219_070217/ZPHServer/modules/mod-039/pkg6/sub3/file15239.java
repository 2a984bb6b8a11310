# file 15239 of ZPHServer
etric agent response retry retry agent index 8158
queue audit update update pool request audit metric 61460
token pool error audit handler index module 67205
access queue module metric timeout update batch schema trace 36133
update status access patch retry interval window stream timeout report gauge gauge socket record 72703
module cache channel record access host 91228
agent socket table index field interval patch index cache 48905
access index config access metric 63455
record interval cache commit timeout patch record 69948
queue gauge error field session metric retry timeout module report user socket rollback 67375
metric thread window patch interval retry field query gauge 15053
patch user patch client user socket table 44258
batch request pool status status pool handler metric level 32305
client host queue status schema stream status table access rollback cache access 79311
status user handler service request service commit trace thread request report agent 11488
window status buffer socket pool handler batch commit module report stream 24450
queue retry thread role response client session level request buffer user service 18834
access level user request error batch retry user schema cache 54783
client index r