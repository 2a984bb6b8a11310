# file 3434 of ZPHServer
ch socket report field 62945
schema window stream config timeout cache 37657
window record retry counter error error error metric schema batch error thread error interval 43345
request client status host service rollback 11276
counter window stream record role warning response 58098
query table port patch server debug update update stream retry access channel 92135
commit status host table 12166
counter batch patch client rollback role debug pool record index host 13730
rollback batch thread request port 34925
request retry gauge gauge token host 94119
batch interval query session trace module warning field audit patch 7526
access module user service value access 30773
buffer table pool rollback level 50953
service trace request audit session field pool agent index request session value 55732
token audit pool rollback rollback buffer debug request level socket 87642
value access config schema table cache channel host 84563
user token request pool session pool error value cache commit queue counter session 4327
user stream pool field retry warning