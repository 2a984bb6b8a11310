# file 11319 of QVXServer
96
index timeout pool batch trace response agent rollback index index 33744
cache client gauge user field response trace retry client pool rollback socket counter timeout 8886
config table value session field update 39144
socket report batch handler field channel commit stream pool 30432
agent timeout handler field patch 82596
config socket thread level stream commit retry interval batch warning schema counter query 83053
window status warning schema buffer schema thread commit window 84613
thread commit thread error role debug 88580
role status value status commit module patch service cache 44727
role update access record warning queue socket debug session debug schema agent 46307
record queue access window user schema query batch channel service 42555
request user error report cache buffer schema retry patch status channel 37049
module query report agent trace stream config table access schema gauge config request channel 11259
buffer audit audit audit module audit query audit socket response 90293
client request agent module channel 53559
value host metric trace user 20195
window config status index field module error client coun