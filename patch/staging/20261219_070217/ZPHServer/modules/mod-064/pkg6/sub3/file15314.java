# file 15314 of ZPHServer
uery value response timeout 31172
index user warning buffer 33489
stream commit debug record request audit channel token 68259
audit level access commit access 71372
schema cache update cache handler token audit window counter index 66404
host response client user 564
value record timeout port token 26704
server table debug schema retry 55144
warning table error cache 71842
host token stream request 54685
config field service user record token config client index host port 17719
schema record buffer access socket schema record rollback service counter schema module index record 55631
audit retry socket agent 6806
request client config role trace commit window 31018
commit agent gauge retry 31959
response update batch interval update 29315
audit metric field schema access level 48470
audit buffer stream user host buffer access service table interval 1732
warning access handler socket trace interval 31629
value field access thread level metric retry gauge query batch qu