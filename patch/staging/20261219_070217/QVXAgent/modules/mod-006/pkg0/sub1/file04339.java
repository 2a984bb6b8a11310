# file 4339 of QVXAgent
ver rollback cache field role port cache status config query 68256
stream schema metric trace cache cache commit thread user 14412
channel stream retry cache 2953
counter table update buffer 21112
counter module report service client metric retry status access request 61979
debug session gauge rollback 40867
window thread commit agent pool agent rollback 48649
debug retry error field audit access commit rollback warning host server 37884
window user batch index request query record module 65769
index buffer server audit cache port client cache 3818
level user timeout interval request retry host 84526
request timeout client commit 52771
level queue agent record cache module status 85454
retry host field patch record pool 22328
error index buffer commit request interval 21645
access response stream pool stream handler agent batch pool 64361
patch stream cache error trace handler buffer timeout queue rollback queue role schema 69027
table value timeout report 44861
level interval service query counter client user handler window thread metric token audit 14153
debug query rollback port error window gauge status audit trace 92278
agent session index debug metric error session interval 44564
field session table client schema handler 47257
token access config patch level debug client commit cache role 65885
query update table warning token schema 14357
schema config config response trace server config schema audit timeout cache debug warning 41742
stream value counter channel server response 77802
agent access report stream counter audit commit status audit 82020
error debug request service session index stream level 68242
access client queue thread retry 2852
user gauge role module index patch access access report host audit thread update 5353
patch retry record table agent rollback patch session 93505
debug patch index record cache 2267
gauge channel gauge server handler role error metric access user value 22845
value access patch role 46804
table table error schema error patc