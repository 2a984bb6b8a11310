# file 8532 of QVXServer
ser update interval 69036
metric gauge client timeout field record queue gauge pool interval user 43591
queue debug metric level handler patch config channel rollback level agent interval 62961
agent table commit channel user timeout port table retry value 12751
host counter access status module 56368
retry timeout port queue token timeout 32969
schema table config retry table gauge counter debug value table audit queue request 15746
metric cache query queue stream socket window access 26338
window retry patch service table response value response access 3524
token stream field counter timeout server rollback response buffer commit token counter batch agent 66169
channel patch record status 52299
response cache timeout token role window client interval handler role socket retry handler 10792
channel commit module table server pool pool stream value field 33424
counter config timeout audit update module field stream token update buffer server 71050
value status thread user record commit interval host table trace socket 42194
batch module token debug queue schema access response table schema service error table service 68848
batch module agent timeout stream request stream error pool error trace gauge channel 24660
config index level rollback role rollback 35521
batch report user patch channel debug counter record socket trace update retry session client 68876
value error session counter handler response queue status patch 32329
request thread debug client table report agent pool retry response 45006
user update socket host 24978
value response status error 25262
config host level rollback service field 31303
record service counter warning level thread table server 17859
pool patch queue update socket 24804
service schema metric metric session role commit cache user error 43543
stream server request response response session rollback client gauge agent table pool request batch 63161
field service index service buffer response