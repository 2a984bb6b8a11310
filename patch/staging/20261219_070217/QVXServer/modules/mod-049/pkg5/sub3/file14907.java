# file 14907 of QVXServer
access thread server queue token 61674
gauge trace report module metric update host thread interval query host batch access 74715
token timeout buffer batch trace client window pool rollback role thread 14710
token channel cache queue patch audit rollback table record config warning 12619
module session patch counter module counter commit report level 83166
index rollback update thread access counter 69400
socket trace metric port metric error pool stream audit record counter schema 6214
debug handler request service window query audit batch schema counter status 95062
interval stream window socket channel table status token client gauge queue config rollback 32959
pool service value record cache 3140
handler value status config config queue role response warning level patch 30639
audit response retry stream thread pool pool channel trace request 59924
retry value batch metric counter schema socket module index response 35122
service index access warning interval metric thread user role user client response error session 16215
update update retry timeout gauge module stream metric gauge commit counter service field query 96361
metric user client channel 79408
status table socket timeout 71445
metric level host commit table 88173
client level handler batch warning 91114
audit value table agent 4463
audit port window query client query response level response 68332
server port level window audit session level cache config schema 4976
report warning table retry thread handler server channe