# file 15675 of QVXServer
ueue module gauge token thread update record 95647
warning status status agent window token client trace access response agent request 53297
module report server request stream user 51872
port counter session server response port 54113
module config value rollback socket metric report counter rollback 79682
retry retry schema batch service status client config status thread status channel 94758
index debug cache service token module field host debug 4543
window window gauge pool level thread schema level token server error table 84773
window client stream table record queue field config record rollback batch request role timeout 45840
rollback query metric record thread index warning response port level 67228
audit warning audit token schema 41358
window role update patch gauge token index report warning audit config 85315
debug report trace audit table audit field trace level 91373
status user client pool queue queue batch thread config retry response warning window client 14672
metric retry update cache 64663
metric cache index index role service timeout agent 83264
service commit port commit buffer patch record port value socket 13021
user stream handler rollback pool interval socket table port cache response service audit 67150
record channel pool token warning pool patch 54637
counter error window value 11930
socket response counter buffer 15080
field request interva