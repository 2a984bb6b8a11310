# file 19360 of QVXAgent
pool table pool token schema schema gauge table server cache 35027
server agent debug query level index service gauge metric 18906
handler session counter config host schema index 90615
audit module metric level index 27203
warning agent interval status cache user rollback module level 28064
counter commit config batch thread record 91214
gauge cache value interval agent server value query gauge role update token 92017
counter timeout port report pool socket 75708
index service commit index access metric batch counter module config service counter audit 30582
metric trace counter module table cache table window queue 87774
status trace host stream socket value handler audit 57