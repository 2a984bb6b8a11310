# file 8356 of QVXAgent
 role host counter timeout handler window agent access 41224
update access value trace socket counter response 51505
warning pool field status table access queue request window config window 39860
socket table error debug gauge metric handler channel agent trace role role 75105
interval commit batch user socket debug audit 84906
warning port status buffer user record status error report interval cache config timeout 21451
port buffer module warning handler field rollback value query config commit 36110
port level cache query pool report table handler value role pool 10319
access status role query query access handler metric 47895
level level timeout value session stream rollback request 46157
update cache request socket warning patch update index report request 22480
status session handler server channel port module batch level request rollback patch trace 80314
status interval cache field pool interval cache module port role error host 37623
pool queue rollback index window gauge 91487
status status access stream debug gauge socket gauge warning debug value request patch client 89995
stream channel socket timeout agent module metric patch queue config token level 48893
update pool role audit gauge access field 64472
gauge record batch stream report level status 1735
commit query index handler report pool 66513
interval request host schema table thread field query update config query agent 54665
config interval handler level session socket request thread pool 80