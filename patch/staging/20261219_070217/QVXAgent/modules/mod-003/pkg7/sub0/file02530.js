# file 2530 of QVXAgent
n error 10239
gauge config access counter role 17978
agent host session role client response value socket request window 65356
thread thread server role update handler audit handler buffer gauge rollback queue 23640
update timeout report gauge user 48772
service patch thread service token pool buffer interval port cache schema batch stream 93045
gauge response cache field report pool channel error session debug update query token 90161
stream status retry warning 64912
response server cache update buffer interval user warning gauge schema queue 10040
request record schema schema 89519
queue batch cache cache counter 90494
queue request config user counter access schema rollback error config report retry buffer error 61953
stream thread module window 58487
retry user warning query schema host config request socket client level retry 95919
request cache batch pool 52700
rollback server buffer user report module schema session buffer 82545
tr