# file 691 of QVXAgent
rning interval 15794
client retry commit update channel value 585
queue queue port gauge port trace 65860
query module warning table index queue query port buffer value port report warning 31261
index role trace patch request agent role table client counter interval module module request 63849
value response access timeout socket 4451
port access stream metric status socket audit index response 24914
buffer socket queue client service query trace schema host field server config 37450
window socket level report query query session warning user error schema warning field 14394
counter table retry schema rollback cache status patch status warning debug counter 62325
level audit role commit host session channel config record agent batch debug channel cache 63204
commit client handler trace pool level token timeout timeout response counter audit audit response 51413
value module session pool window metric report 859
config update report stream client 15429
error role timeout retry batch cache user response audit access 58564
port access rollback response 387
interval timeout counter socket request timeout pool pool report status channel handler thread batch 95414
access thread role ca