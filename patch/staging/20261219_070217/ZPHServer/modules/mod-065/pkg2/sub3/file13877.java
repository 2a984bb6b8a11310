# file 13877 of ZPHServer
rror response report socket gauge 34652
thread query patch gauge handler value error rollback response record commit 31284
update gauge module report 35177
request buffer service record socket commit config query debug warning update module 66697
metric handler server value counter stream 43426
request module trace buffer gauge handler 34305
token buffer host field socket stream module thread error 55772
warning socket report stream client batch error timeout 65578
audit socket query table socket channel client table request report patch 8026
pool gauge token window update gauge pool service value gauge channel audit 97387
patch port patch buffer pool config stre