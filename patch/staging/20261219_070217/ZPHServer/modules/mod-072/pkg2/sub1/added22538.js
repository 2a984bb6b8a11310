# file 22538 of ZPHServer
vel warning client 87006
queue update patch report thread 13975
report counter window stream service batch metric schema client session session 74025
request trace error module audit cache 54109
status thread handler window schema host error response 34369
value update user session retry handler record socket audit report buffer 19128
queue queue retry debug buffer metric token status queue config 38977
stream queue interval retry token buffer port user 26479
table patch cache query role agent report response field batch schema 58615
error commit batch service 56095
module module batch window patch server 51395
index update client report debug client request 17265
queue metric record config handler warning schema error status role stream role 74466
handler cache user stream 97631
token cache schema agent debug update index 44186
record pool update window 55322
update interval metric socket trace handler 17085
queue field gau