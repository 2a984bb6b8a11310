# file 16213 of QVXAgent
commit commit cache pool 89247
handler response error interval pool channel host rollback report request retry stream error 46523
session session port session handler rollback server queue field request index 6201
config timeout config batch 68178
stream socket level table commit patch role counter pool query debug config index index 62688
timeout commit config timeout record interval window response level window 96416
level commit field buffer window host rollback commit config queue 69523
session schema status table host error patch port rollback warning session session queue retry 2311
status schema agent pool user 68917
batch handler buffer server socket debug value schema socket gauge module client 76840
value buffer query config commit index update warning retry index host 31548
debug counter config error request pool queue channel schema 57250
module table rollback record user 72224
counter port timeout request value batch commit table commit error agent trace error service 3602
queue config interval client cache update metric gauge patch query commit access 66613
level stream timeout report pool window interval trace record 38208
thread queue level user gauge debug config 30339
table schema level request 36136
queue role trace warning thread user 34911
config queue metric retry gauge field value client user warning handler thread 85307
table service port audit socket status patch timeout channel channel 33917
audit agent buffer server 59905
access service schema stream handler handler role pool session agent server user user timeout 23982
user channel commit table user report batch client report report request 41947
role retry report queue timeout role session query 58550
record user metric gauge service pool index schema commit audit update request warning 40055
socket retry table index buffer interval cache socket timeout socket patch 86806
token index retry timeout update gauge schema user update request record batch debug pool 39181
access batch access request schema token trace patch handler batch response 52271
socket error warning trace queue handler gauge 15344
value request window commit queue metric level 15818
channel session client session user thread update metric channel thread response field config stream 16025
field debug host batch 74442
request request port queue access config metric config request trace buffer 33703
index commit record service counter window level port stream warning server status user 64199
debug pool pool response counter field report level interval value 22171
table channel service token role rollback index field counter schema level table patch cache 75242
batch audit request request retry index token 3143
patch retry module patch queue port module interva