# file 21805 of QVXAgent
ble role cache 52228
rollback trace role token update field record queue timeout port thread 24639
batch value pool access pool warning client channel index port retry update pool queue 52160
table query warning thread rollback gauge module record 88737
trace cache queue handler queue queue report client role counter buffer role schema role 78347
level audit rollback record service batch record report service schema 58863
request patch table token 19925
query server request user user server 95360
config user counter config value service report status field 98979
trace counter field batch thread warning cache stream pool commit 51739
agent counter queue queue error rollback trace error role value pool queue service channel 36809
rollback thread status table client handler access token user 13759
role index counter handler gauge pool channel 49391
retry schema request counter request trace stream token 78113
interval queue socket handler user interval queue response 77687
buffer audit query session channel 38851
metric metric agent update window 36201
buffer pool level commit update token port table 20224
host session service server role user access schema queue server 23424
metric window agent config cache level config user update update 46080
session level rollback agent warning counter config config cache user 38636
gauge user agent socket server 7120
pool server handler role request client cache trace interval client rollback audit pool 1