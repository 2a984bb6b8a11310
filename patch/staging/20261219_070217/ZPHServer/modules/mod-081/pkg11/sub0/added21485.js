# file 21485 of ZPHServer
 level port table service value thread level rollback table 52885
token rollback window access trace 88019
index buffer schema user role socket timeout access 93226
index batch error debug warning commit queue field counter batch 1932
batch service retry batch agent agent timeout config schema commit gauge debug 40362
server audit queue module socket counter pool debug status 30605
config interval table value server field host pool 88936
retry thread interval token 38914
status agent table report response timeout host retry cache module timeout port session 77325
query batch pool service thread port update user metric response host 89027
pool de