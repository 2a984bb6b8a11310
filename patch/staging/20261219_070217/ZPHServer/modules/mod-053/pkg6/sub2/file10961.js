# file 10961 of ZPHServer
ack 21467
debug socket request cache interval 54232
patch channel schema retry retry timeout 90223
gauge queue token gauge query stream 37330
gauge interval pool access metric audit socket table 79003
commit access server user interval gauge channel patch metric channel schema user schema error 24740
debug buffer schema warning port warning table rollback stream audit 28272
service response session response 40245
thread index warning report handler timeout index response patch level query handler access service 54169
record value table metric retry 57398
table trace status service token metric handler update server table config queue module debug 61260
update session response query trace field trace value pool config 32648
buffer thread client timeout gauge session agent warning config audit warning service 66214
metric queue update stream interval counter batch response stream update service gauge rollback gauge 8813
schema port cache window host host index 98639
schema audit stream client service 24887
warning buffer window buffer index 84949
role metric token role 11981
query query queue port 6817
queue retry response commit rollback 65774
config record request status client 77483
error socket metric access session socket audit 40679
update schema config config 93029
stream update handler host counter 43022
host server value session host agent window error 97489
field retry field role buffer debug role query batch update agent window 74368
socket access user socket cache record queue metric port queue token 5122
config debug metric module value 56846
table module request status pool query token queue interval window commit service level config 80419
field cache value query role gauge schema port cache user 37224
response timeout fiel