# file 21921 of QVXServer
m index module access commit token value buffer role 72873
debug table error response counter commit table stream record agent record status table table 53276
table user module window table value cache stream server socket port query metric request 30902
retry query pool record client 6809
record request user agent field counter response config 44143
buffer config service queue 50820
pool channel rollback host thread channel timeout warning request table rollback schema 31855
field module config metric access buffer schema report counter socket access error metric 87691
stream response channel access 55381
counter debug schema level pool user pool counter cache debug 62451
gauge level client host table retry pool queue user error error request 77147
client table debug debug update 76382
server interval update counter batch response 23275
token window window queue stream counter warning channel status response gauge 58865
patch service user cache rollback record 37398
debug channel batch level channel stream status user role level rollback module timeout update 88949
commit index metric socket debug value batch 170
metric role user agent debug update update server server 28653
retry port field config request thread queue field schema status 