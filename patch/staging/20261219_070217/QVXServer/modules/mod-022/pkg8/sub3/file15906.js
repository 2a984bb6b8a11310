# file 15906 of QVXServer
ndler record record query token server table host access index gauge commit module 99885
schema handler socket channel token metric index schema user role 92008
value schema report cache role pool config query trace query counter 31925
batch access query stream request agent request counter error session record error schema 21212
batch report schema interval patch pool query update socket module 51147
retry server response timeout response trace value module client client 76448
cache metric host index user thread debug handler 92143
counter access value batch token host record response error token value 94535
interval status record level host interval 11329
query client level config audit update retry batch 57093
debug user queue retry warning token error error access response config 87223
response socket value table queue agent 64124
role schema audit query debug 46519
record cache channel audit 64261
client update timeout handler error 87000
table counter warning timeout client 75514
trace timeout queue query update cache timeout commit 71079
value handler client queue warning buffer audit counter warning rollback service value retry timeout 48597
audit user handler value pool gauge interval 22644
query error handler handler response 6752
index token response field status trace status thread buffer pool 56447
stream client host gauge config service 48433
request queue report thread session 23746
audit index role level pool 75854
token level update debug handler timeout report metric 84725
port gauge request pool session buffer batch cache update status 71938
debug rollback patch access rollback service role role retry client handler port access 89556
schema retry metric service query server record interval handler status service response queue 83335
port counter port buffer service service role gauge trace interval value 37539
token level service metric update client 60198
error channel query config access host rollback warni