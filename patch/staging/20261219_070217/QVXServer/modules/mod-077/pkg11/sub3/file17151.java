# file 17151 of QVXServer
 warning commit config rollback 65125
record warning level queue access schema retry queue record client gauge 18427
buffer gauge status field gauge socket retry trace server client 78638
port retry report buffer module host server rollback rollback timeout 74094
commit service value counter gauge 75071
channel token handler gauge agent index status status rollback status port host field 6961
port module audit commit client trace trace module pool status interval field query 46128
timeout batch stream interval table counter batch access batch batch token token audit 73212
response config commit buffer patch batch debug table 18747
agent thread field audit table patch patch stream agent queue session schema 54107
access index response agent index thread role trace 14158
record interval session cache patch 19038
role retry cache commit request response 42043
patch query access field agent handler access value 43891
debug rollback patch access commit thread host role 13956
error record pool retry report pool 99442
warning pool socket port host 34041
timeout service host server timeout warning agent client timeout request metric thread thread debug 32301
user field module commit service host schema batch channel 20287
timeout field client debug session query client request interval 46686
stream response metric error trace timeout patch rollback query retry buffer value buffer 80020
field debug request patch agent gauge buffer trace window metric rollback schema stream 69085
table pool window commit cache metric thread 21665
trace rollback handler update 69912
index trace timeout token warning config batch channel channel timeout schema 46318
trace metric service trace token thread report gauge host interval role 41693
agent service module client warning trace table patch retry retry session 1497
metric role request client host window 45661
table session port report thread host thread token access pool thread agent gauge metric 8288
warning config access level trace handler record 64352
counter role user cache module queue session commit audit 19134
field counter gauge status 52941
buffer audit handler buffer counter socket warning debug user query cache 92361
token host host channel debug stream metric thread patch handler 72830
update timeout interval config 38766
schema module client socket 55954
table patch index pool token window interval port rollback response table pool session 40519
metric stream thread handler status cache error buffer index 38352
channel metric client warning interval batch stream 56330
channel host buffer counter field service socket cache buffer window agent socket window 49830
schema patch handler queue status 4871
field request role record counter request service schema server server user 822
access host interval interval access host interval query pool channel role 21602
table queue queue status service window 64748
retry client schema handler 33092
socket window thread agent status config report field update query 98291
trace commit update record value client retry cache debug index 63600
handler socket metric cache pool 43425
stream agent schema warning field index field 17504
debug access patch response queue request batch session pool queue user gauge 22912
mod