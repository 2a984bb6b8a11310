# file 10863 of QVXServer
t module retry token 49701
agent value gauge index record counter host token field record buffer error token buffer 98027
debug schema host server handler field module request gauge metric timeout buffer batch 62295
token index table commit access rollback timeout window buffer table error access 80800
patch agent query gauge batch handler metric level token level access field retry warning 3118
timeout value batch thread timeout commit port stream role metric server token role role 14833
retry module window thread trace access level service config table 34822
pool window request cache socket user access timeout patch warning pool audit user 97544
value server server stream rollback 5273
host report role status access agent timeout batch 35873
agent table batch record stream 21031
report field stream window 88036
retry stream value interval 62308
table table response role warning 68637
warning report table thread counter metric counter user service access warning 10143
request trace audit warning stream session retry service report role user 20970
agent query patch service level handler gauge 3361
cache rollback debug cache trace counter request 1307
window socket buffer report stream token update service schema 28616
error debug debug gauge server request response 71974
metric patch query table level module table socket port 60126
field timeout batch index thread 15515
port record metric status socket client counter error access token request cache patch 41273
service schema audit warning debug batch 2512
cache service channel index cache server 61336
audit level cache socket retry commit query audit interval debug counter rollback cache response 51659
stream warning client access retry pool handler index user 91385
record trace field index query request thread batch 30144
level service warning metric report counter client port report module debug service 7572
agent query warning cache config error response 24686
agent table request report schema status token retry client port audit metric 18804
index socket batch patch agent port patch warning pool 73895
request schema module debug gauge metric handler audit field 71564
buffer handler level debug field module 33035
metric queue patch user response timeout warning 53777
token status commit audit request request host rollback port channel metric debug trace 71406
thread index table schema 12686
level config service debug debug stream config gauge report rollback token schema status agent 20905
agent query pool patch patch gauge request value batch session pool interval commit 59238
module commit report thread stream query client cache session 26529
