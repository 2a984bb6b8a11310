# file 23520 of QVXServer
ema module warning channel server cache debug timeout timeout channel retry 29135
window handler handler update field 67116
patch index port request client 65587
warning window timeout access server gauge 14534
role buffer host socket 62409
commit warning server buffer status access queue 35054
report record field audit socket channel query error channel audit role port field table 36329
pool pool status warning table user user thread update batch access request module request 13471
error service handler counter 77921
report retry value counter role channel gauge batch 90977
record gauge report client server 39690
patch handler warning window socket commit retry rollback client module query server 60837
host warning agent metric 45485
request gauge query role queue retry access batch user 70173
config module response port retry value 93026
session timeout query channel query 6659
trace handler schema schema port role commit level 86216
audit audit port table query commit table status token index token socket 83385
module thread query update host 27121
report client table window agent 25134
patch report server error socket rollback server value cache query index status client level 88150
response port request module counter buffer host commit request request status service pool field 62993
value patch retry timeout channel schema handler table port audit access channel commit 39415
timeout window cache warning service rollback field debug token retry port interval module 72609
session host status buffer access role report query 72341
query field status audit thread port thread debug socket 54830
debug stream schema trace response role 22374
audit commit token user role queue token 26033
thread record handler module gauge report pool trace 86633
agent index trace queue service thread request queue audit counter update thread 51965
server stream rollback counter buffer query port 30995
user batch value user buffer status schema stream 4396
user access counter service thread retry stream socket record request session request 80972
port config error field rollback patch queue token timeout config warning debug update 65990
batch metric response update 40949
response schema gauge module warning counter buffer socket record 81982
client field batch debug field rollback config user record record debug query timeout 96984
commit schema patch retry 66831
role stream gauge status schema request metric gauge field client module stream 87141
access service pool gauge config counter user session audit thread update field 92646
pool record warning report timeout interval request buffer service metric host status module record 12152
query response host error stream warning value 8888
role handler update schema 46713
session counter pool request session role query field cache queue request response 67707
token gauge buffer window session 40788
stream socket retry table value role agent commit 55626
token level server request commit 77019
counter module patch audit handler interval commit gauge host agent index index record trace 19995
field stream field stream metric response interval 6058
response report session window stream session counter record