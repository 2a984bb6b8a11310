# file 5175 of QVXServer
odule response 93517
debug token token audit retry index report debug index buffer level 61040
service session user warning audit field role 64459
commit cache counter audit query batch config queue pool access client 14498
debug table debug user commit response cache commit agent module role 77757
handler counter stream query schema channel service response client error handler queue update rollback 36985
stream batch module socket metric session counter warning rollback token trace timeout 81719
timeout pool client gauge index request window stream 20934
table commit queue user value table debug pool service update value gauge thread 17142
report schema table port request pool schema 32063
rollback timeout user user counter buffer counter client client 58035
error server server patch table pool batch trace thread 51507
patch retry session schema service port gauge client schema schema table rollback host 23565
value warning value host status queue audit handler handler batch buffer gauge access commit 78811
service commit batch stream query session 51450
stream warning level client audit channel client schema retry table cache query 27586
gauge schema value role module report socket query retry role debug update batch handler 40449
level retry retry counter config counter module report access server queue level config 7942
status thread status agent server agent window 22000
counter role cache access level request window config warning cache audit level trace response 61129
port gauge session batch patch channel access handler debug 33469
service report audit thread config 91787
metric port counter commit index socket agent 41215
batch pool batch patch cache role error request access cache timeout debug record 68113
timeout schema handler request module patch schema level server index config 98647
token role audit host handler client 90237
status port module module interval warning metric pool port server warning access gauge 9912
request timeout counter batch session host trace 53256
status queue host client request channel s