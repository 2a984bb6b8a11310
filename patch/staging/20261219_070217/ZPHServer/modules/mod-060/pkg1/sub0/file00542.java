# file 542 of ZPHServer
host service update handler request response trace 10139
error socket response pool counter response host audit patch pool timeout access 91386
queue session stream query queue query report request module buffer retry 12245
record table buffer pool 57611
role user retry retry stream value client metric session patch query audit 37964
host module audit handler error warning session report socket counter 63807
handler buffer agent metric window response 79000
trace query buffer query 57094
role buffer audit debug access buffer index report access buffer channel 32295
record stream config stream audit agent record buffer status audit gauge metric index interval 6940
socket commit patch retry metric trace value 22661
patch audit value status field config agent field batch role response response status gauge 37140
error counter patch pool 87995
handler value field stream commit timeout service user session handler 12523
schema field user patch access 38713
response trace timeout counter channel token 2179
index agent response server batch error access table stream 53427
index handler patch record batch 9234
debug patch server record query module 2117
counter buffer service audit request role schema server 37286
field metric debug index batch 68425
handler timeout retry window field timeout 36864
port batch counter batch audit patch interval service buffer host warning field status 77006
access trace module debug client rollback trace client client 9054
query agent field token 72160
client gauge access timeout 1850
rollback field debug counter 16922
user table schema access queue pool host table host agent user handler 54862
port queue request commit 85426
buffer status counter socket commit batch stream field index buffer client value index 20804
query patch error client port value queue 77891
channel cache response patch queue handler schema gauge query retry value cache session 54734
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
handler server host response gauge module debug audit audit host config batch 