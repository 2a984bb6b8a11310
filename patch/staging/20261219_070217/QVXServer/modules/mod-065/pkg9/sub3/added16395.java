# file 16395 of QVXServer
out index 26936
socket pool pool retry queue level batch debug status request 96323
client field level status token port module session host stream counter handler 10624
schema thread query patch rollback warning timeout value config handler window host metric 55864
access queue session window report retry trace field 89095
update queue patch window table agent update trace patch queue update rollback trace 96934
index config port channel index host report 36493
patch timeout retry module 87192
client index field queue stream retry port host request 61167
token config response record counter batch query cache status value patch access 19926
report index port buffer handler index pool queue 80676
interval server interval interval warning 61285
gauge index schema module client module field timeout server value audit index 10021
table server audit window update 75267
session error host port response batch request 71897
user report request field host server user buffer server audit client stream report service 51393
response metric handler port service 77559
user index update report host level pool queue table handler session value status 867
metric config service socket agent client session 33627
table request warning gauge 74967
user warning token channel retry status level session patch session 74082
counter window interval client buffer client 86799
timeout status buffer window value level request record commit level batch index 52160
response cache metric report commit host buffer session token batch audit level 81984
host service interval error service status buffer 6853
field user role buffer config gauge module debug status trace 88361
cache response queue client counter patch update warning pool session value value client 30230
client audit server host gauge index port retry session trace config status 69614
response debug service value value value audit commit 35892
service stream config report module query role timeout warning thread 68423
counter field counter user interval value config window audit 77679
token socket access index host patch agent thread batch handler user schema request 71603
buffer buffer debug access field timeout queue audit response config queue 21957
status service schema pool role level schema 8958
timeout service batch role query error rollback rollback cache batch 39065
trace debug handler index table pool 45794
window handler field pool window gauge config 17013
module table warning retry handler handler 68168
commit counter field debug timeout 