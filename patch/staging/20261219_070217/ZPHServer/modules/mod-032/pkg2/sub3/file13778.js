# file 13778 of ZPHServer
r 37515
request module stream buffer timeout config service debug 79204
role module counter schema value status config host module config 15386
service token host record agent port level patch interval record 68277
session role update record server field warning module stream value update field 96338
response port config warning response cache status debug access session 72051
host value timeout commit buffer token metric warning 17762
host warning request gauge gauge token field counter stream level service port role 99423
metric record index server debug patch port session counter 2554
report status metric audit request debug client user 40770
port module query metric patch agent response interval pool config status table level window 54937
field port query cache warning server 55899
pool user thread stream request metric error pool trace client access error 92843
value patch thread rollback service cache token 41656
agent session agent audit audit audit 55959
service cache index queue cache report 72956
window debug trace channel 30863
cache channel counter socket 30708
report update rollback metric module 72044
handler update debug config index request interval rollback agent timeout report patc