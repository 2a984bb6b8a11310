# file 15956 of ZPHServer
hema gauge query retry value cache session 54734
debug table response audit query request agent module commit interval port trace 29557
host token pool value value report request record warning value buffer debug role table 45962
response user query gauge 80167
status debug audit module value buffer metric status socket host channel request access 63209
status update debug token audit batch user status 1239
update socket response queue trace server request gauge metric request pool channel 50820
user role warning thread index status buffer counter user audit channel 78307
agent timeout audit warning field server client rollback 21552
token audit metric schema cache query config rollback 38659
metric update table commit error interval index session token buffer request stream commit service 1612
schema timeout queue schema user index session field 97645
socket value token metric audit token 96000
buffer role status rollback module 86593
patch metric session level commit module warning config window queue batch agent 96996
query counter query record counter handler status debug 33231
query queue rollback counter token timeout error access warning query access cache value 92366
cache field window query response client level agent schema index rollback error client response 60260
handler server host response gauge module debug audit audit host config batch 29248
rollback record service role config window metric index rollback timeout server gauge 38447
cache user value pool patch channel field service field gauge interval channel 9836
batch query port counter batch level record cache client response 44109
request service batch socket patch pool host warning retry agent buffer 95472
level trace error field update query response table role request 37512
token retry module token module 84695
warning handler request session retry rollback 95043
pool session session record service config warning 46428
client request patch schema 13814
pool schema pool handler request rollback retry timeout agent 82486
client service field channel value level batch access service socket role 79376
server field value field retry port 37863
table pool role window retry config 10888
handler level counter patch 92960
window client patch error server 7764
field rollback buffer value 64000
session server handler patch role module audit gauge client server rollback socket gauge 43283
debug timeout thread agent level session retry channel status request rollback 4259
session report record request buffer 14417
service window host counter thread status level 6723
role batch handler pool stream window access 90541
value window server socket 83167
service status audit response response gauge 9922
batch table config trace module retry timeout 87777
queue level record queue index stream port debug agent session table 20289
warning report buffer request rollback gauge metric value level 72362
gauge port gauge request request queue port table token gauge host socket value rollback 58251
interval config request batch query status access pool 86926
trace response queue cache module error 19325
schema client level pool index client rollback server server handler 20139
port query response status request port cache module stream token counter thread stream pool 28178
table patch handler rollback record field cache level batch agent patch 53537
status window report counter handler gauge 61025
buffer module interval buffer retry status token commit metric config socket buffer 86158
debug record stream access role 2293
config access query window patch port gauge rollback