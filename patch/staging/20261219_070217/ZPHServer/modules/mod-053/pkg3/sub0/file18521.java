# file 18521 of ZPHServer
buffer status role port 57788
warning user token warning queue 11379
field request counter client retry 61827
rollback metric gauge service rollback error module session 30850
host field patch socket field session request service batch pool config counter access 39598
socket agent commit user record config pool counter record 67889
session commit client socket counter commit patch value 85558
stream module token gauge service 96445
batch value thread buffer table index stream session audit timeout pool 59123
schema role session client counter access table rollback host module schema cache stream warning 66819
batch window index service agent retry timeout access request role 97509
config update access trace client request 29739
batch metric patch table interval counter request window request update report port interval 62413
value index status warning access record status debug commit 63018
response status config batch request socket trace query thread 46955
error role response schema status error 70618
token co