# file 13535 of ZPHServer
 batch level table agent debug pool request batch trace report error 61463
counter handler level stream field client buffer interval host 13911
patch update module counter thread retry patch report warning error commit record stream 72595
error server trace trace 98091
field access commit pool trace queue trace config channel channel commit user 29215
role thread config audit patch 14877
module buffer index service record buffer record stream batch handler server 80304
window stream gauge metric buffer user stream table module patch pool request 66184
query record record window agent queue retry debug module stream gauge request update 66788
response table trace audit socket commit socket level 99109
table commit socket cache rollback config buffer access port cache value access 50779
schema level role commit role client record buffer schema server value session module 6733
schema interval report index cache config value query queue audit window access 16555
schema role warning port channel schema config thread service 7927
value host pool commit socket warning update thread interval 26150
patch agent token field gauge level service client 32659
queue debug handler gauge host handler window pool agent request error trace batch rollback 33989
interval stream status gauge audit handler 73642
user level token update batch service response retry audit access 81663
server buffer request status schema service client access batch interval 97543
report debug commit cache stream audit server value 46617
report level response session trace 20461
pool rollback user module agent host gauge query role 76306
request warning gauge agent stream service service commit query handler 32695
service gauge interval gauge patch thread token warning debug debug metric port timeout role 63106
schema timeout table patch patch timeout port pool token field module module cache query 43052
agent patch socket trace config 54083
field value channel table trace 85382
index counter config table access socket handler 46626
patch client level field level agent level client queue gauge channel role host 95113
batch pool queue server 84752
channel commit window host config index buffer 95330
config request cache trace agent commit client session host access request timeout 82768
timeout stream request metric response queue session retry stream user 19411
client pool update debug 8247
buffer index window schema pool stream table level server 16840
role error schema role report batch client cache module retry query token 58645
metric pool metric batch commit retry retry request 50124
token agent role query index token handler timeout 77042
thread service handler index field config 27791
config rollback record buffer thread 28235
token audit trace agent metric server socket schema role record service report 91111
debug server request module update value 39466
timeout buffer gauge window cache 12799
user field socket role service debug metric 82247
window cache warning value service request rollback user status handler 74424
config server service module role service table agent batch buffer value token schema 52698
counter trace patch batch field 96267
table channel access user retry 92075
table pool schema window role 5375
level index queue gauge 44557
retry gauge request error 21959
counter module config session table i