# file 20682 of QVXServer
y schema interval update role schema server user 18807
metric commit counter gauge host port status query 74450
rollback host token stream field pool queue channel role 3291
audit rollback query query 52645
warning gauge cache record debug request error schema role request patch debug host cache 49153
trace level update trace pool stream token window timeout update response 5502
field schema table record access host 10454
module service index patch field gauge value level debug level stream cache cache channel 51193
table request level port record config record role level 35309
debug port buffer field timeout server server schema rollback field buffer 49989
buffer module access access buffer report config audit batch commit 60388
debug schema response value schema query stream socket channel error 33467
warning debug queue port access handler debug report 44263
debug user trace session batch host error batch port 71821
table update window buffer role query error debug token 34702
commit service update level metric field config 76239
interval value config agent pool config buffer gauge user metric access 17323
schema stream index metric stream window gauge update 99039
rollback table channel query config queue handler queue handler 3930
timeout channel timeout token debug interval response handler 10882
index report metric debug 21117
status error agent retry debug thread agent access token response client token server index 30693
service query index record schema commit 90836
patch metric response socket token user stream counter role request 58861
batch retry status stream error query channel role 55061
warning counter module value commit rollback module debug pool rollback audit stream report counter 29963
queue record access buffer token response queue request config update token retry 5283
stream interval token debug cache batch agent access update trace cache trace 90007
value request service update token buffer service metric metric agent token gauge 48892
field role error debug service 24606
session user request index 45156
window host retry buffer metric stream module report table request 56860
level stream access port thread 98989
pool response warning level level service module window batch 38289
config warning config retry module batch record update pool buffer buffer channel audit debug 51525
timeout window warning level gauge port retry index interval 16021
socket audit config access metric 57062
query commit access status service trace role 87600
request port level stream 9966
pool module metric agent value rollback error level trace session window queue 57254
token counter server host config patch module buffer age