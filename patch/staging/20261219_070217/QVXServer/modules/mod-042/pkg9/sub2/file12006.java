# file 12006 of QVXServer
interval 38061
report trace trace socket report handler 42241
index server channel patch 87849
cache table report rollback level 8117
buffer update counter counter interval level timeout 84462
level channel report debug port patch field agent user response channel buffer config gauge 92958
service port server value buffer client request service handler schema queue debug metric gauge 34877
level warning warning query 80277
update session audit service counter status update handler 49257
metric buffer audit socket debug retry service handler cache patch table access 61955
level request trace patch cache debug 96907
gauge retry debug gauge index index session trace interval 9685
record batch gauge rollback patch handler status level cache response socket interval response 44301
thread interval queue stream patch retry trace retry session gauge access rollback stream 47250
queue retry pool client value interval audit cache schema cache 70640
stream warning module token stream module query session table role level 8064
interval retry batch field cache debug query patch thread session server status buffer 96
status update error module 81113
field port debug timeout client report pool session interval 94279
handler module response config config server retry window update commit session threa