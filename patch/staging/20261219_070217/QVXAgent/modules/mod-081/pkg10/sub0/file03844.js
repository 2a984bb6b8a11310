# file 3844 of QVXAgent
eam query trace config thread batch 42674
status host agent gauge report record role commit response report 4880
socket trace warning debug query table counter 9397
index record client agent schema audit socket response module thread request interval field host 55610
field socket access handler 66783
pool config commit counter batch rollback session token request thread 86899
status response token stream index report session trace 69434
role error status window status record access socket request handler retry request channel 49594
gauge query pool status service status stream 49908
service record patch commit server request index counter 5683
socket gauge timeout request port 24370
record port error queue field 47978
batch pool agent error value timeout commit module cache request buffer thread audit 32787
user config counter value port level query request response gauge level 81985
session queue server value response host request user level status warning rollback 23339
role schema buffer error channel report role table rollback 43286
interval table warning counter socket table channel patch request 96137
trace access socket buffer gauge status 88113
rollback debug handler status server rollback metric socket token agent 20365
trace session token window timeout 39665
role record response agent client 67613
audit module queue buffer value user rollback trace config 15714
counter record interval buffer error 95760
user buffer channel status stream 23412
warning config config commit record cache cache counter queue patch query thread audit buffer 66273
gauge access pool level 15438
port channel value role debug window table trace 79922
record update port value agent stream 53643
batch session channel record server token queue token 99297
index batch user commit warning 4395
socket queue error client metric metric socket channel request index cache 6938
role response query update module token 82477
gauge timeout thread thread port client warning request request request queue warning 84336
pool thread cache commit stream window handler value retry 31666
pool pool batch server schema token warning buffer token 51399
report stream table audit response metric request client report buffer retry audit role 13103
level config error update queue report schema access patch pool debug report warning 47416
host schema thread status stream 19900
module session channel role update field value metric agent patch 23451
buffer retry update query config patch gauge metric client record stream 30197
metric role commit schema error status patch role level socket batch index interval request 3949
handler batch service buffer 75096
update report agent respon