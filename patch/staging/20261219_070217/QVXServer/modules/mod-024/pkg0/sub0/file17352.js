# file 17352 of QVXServer
c server 86741
host window role socket server 91980
report queue service level stream service report timeout error batch 65365
module update host timeout level debug request rollback service status 66254
pool service value config update timeout agent 32435
field status host queue queue patch schema update buffer debug pool 52747
level record agent request response session level socket window rollback client value query 55243
cache field queue token patch service response 48642
buffer audit access handler thread value audit 18783
pool level warning retry 93228
report record service rollback gauge warning queue table client index thread error 37399
update port timeout config audit stream index channel schema role handler commit role level 28397
warning field field rollback counter timeout host response cl