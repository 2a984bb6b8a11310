# file 18706 of QVXAgent
8
error error handler audit cache request pool patch role status role level 8403
status agent batch server port stream server schema update 9682
batch table record role 14737
window record access record thread agent host query gauge server response 63761
batch trace user pool buffer port session rollback field session config 88459
pool status value metric schema retry host report commit patch 41308
module response user field client request field commit status 14712
host socket report host patch buffer request port query record agent 80679
rollback interval commit session query token patch 51092
field commit thread query timeout server window error value handler cache 86209
token window value service session client debug port port field agent config 47547
trace report gauge response queue table config counter role value audit host update audit 49902
metric schema client session 44938
audit stream patch commit thread response response batch field 27806
interval user session query session error agent 24179
timeout audit schema update level status 63017
gauge handler pool record 8061
index interval access commit table channel config schema record update level metric socket 55780
config role field service table error retry 4141
host role trace retry buffer access token user 66469
stream port warning report server counter queue retry commit access report cache 62352
table response agent buffer met