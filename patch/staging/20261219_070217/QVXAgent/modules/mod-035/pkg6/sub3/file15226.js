# file 15226 of QVXAgent
ning 17841
service record thread server client agent debug pool audit 62069
counter interval update user handler error socket config socket 2772
batch request warning session 35444
query client counter batch counter buffer field client trace error client service interval 70139
config rollback value field metric field token patch 20157
error value buffer report index patch value retry update access socket host rollback handler 53327
agent service cache module host value stream schema stream access 36780
value status user debug buffer response cache session retry thread record error status 77995
module audit trace level window record session request window host access channel table warning 81701
service module level metric pool index pool metric rollback window trace queue 12683
port commit status table retry update session query interval token 49776
handler debug session request stream interval update session token server debug service interval 57176
batch query server error counter patch 88118
record patch commit access counter thread thread port session warning server request gauge 59775
token cache value queue window update field response metric record error query 98090
table host update rollback 55728
stream timeout client module record 59273
socket status channel batch user config index debug 8944
thread session buffer query report handler patch record channel client session 35738
retry host access trace value cache stream 21497
session host record field role query service queue error gauge 77379
pool value thread gauge handler 27032
interval batch request warning 96315
debug commit window config thread config token 50535
config module field interval window report handler access module metric module warning role 1494
debug token socket status commit stream agent interval agent 29792
access field interval stream 72986
trace debug value role thread debug 77749
request retry socket role 58027
request client level counter 67343
thread handler module patch counter gauge request warning access timeout module 31222
channel session buffer client host access level trace client trace interval queue config warning 87661
token queue gauge counter request field table host cache module 79390
retry counter patch session index port server thread stream buffer 19015
role index handler server thread 96629
table socket query timeout port server config error 99992
token window agent thread server audit socket handler thread 1999
table role user commit error counter buffer value record user server report 37461
update level handl