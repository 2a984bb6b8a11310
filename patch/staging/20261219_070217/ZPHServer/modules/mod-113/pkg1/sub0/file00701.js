# file 701 of ZPHServer
tream cache server port warning report socket 21321
response port gauge debug timeout handler update 88999
agent response warning schema field status 66230
config index warning config pool host patch counter 86046
queue thread request value config query status request buffer error queue stream 75473
query thread query client 79549
access port token record metric audit level 75350
report error debug thread server field buffer interval counter patch module commit table buffer 52812
service commit retry query field queue host 45581
module error token request 37866
queue host patch trace table error metric 14680
update update buffer pool module rollback query interval thread queue pool session counter request 28668
window token retry session commit host record window port handler host module debug 78201
commit pool socket role port 88505
response report token audit trace 28993
channel channel counter port agent audit stream value 78566
channel token rollback interval port timeout index timeout stream 28648
debug rollback thread query counter warning pool level 59855
role level session table cache level index field rollback 414
trace commit gauge server debug audit role queue agent 83766
service channel value warning table table field index timeout interval retry record 36053
index token schema index token window 6572
record role request client handler record port buffer 41946
request metr