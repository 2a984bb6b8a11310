# file 15969 of QVXServer
tatus thread cache batch access query error field agent socket agent access access service 27064
session request queue level channel status stream batch status 73913
client commit module server field schema index token pool error field 65891
level warning service update thread debug schema error trace warning field counter stream table 29551
request stream server field service 20292
access audit index value cache host value schema handler service 42237
query commit host cache interval stream request update token commit warning record audit 32894
error update buffer config rollback index server field queue handler cache queue 9328
pool session report report response pool 41343
patch audit queue thread 81700
error host pool debug field service request role warning 14179
user request client service timeout metric 53796
session timeout commit user value cache update stream 33983
client response audit query response error metric batch update 59856
service field audit value debug service handler user record server 99512
handler rollback stream queue field trace trace update value request 52014
metric warning warning agent module value report 45463
handler trace stream handler record thread server warning role 1096
trace timeout service buffer module 43874
trace gauge audit pool access update status warning agent client trace host response 72219
table gauge report audit socket session queue role token value patch 13571
buffer schema table batch batch cache index client service token level record stream port 73909
token query level token channel config 42088
patch response field level server gauge retry status warning session audit 94387
metric stream rollback interval status socket rollback 70823