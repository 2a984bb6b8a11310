# file 4974 of QVXServer
90308
user response buffer warning audit 54218
stream config level record query 24396
trace client config retry warning status handler role field 8786
host table response rollback 24585
stream gauge cache token status module gauge timeout audit 65561
rollback record client status debug 22895
gauge interval error handler channel commit config port request agent session token 71445
table counter server record session config channel token queue response warning 22487
window agent thread role query channel timeout 73545
client buffer role user config query record session request 22273
batch schema interval interval level error request patch level thread 12215
gauge thread rollback report cache module audit patch 17281
field table pool role level channel role server audit role 30221
metric status client debug 17695
pool stream config report thread report service warning token schema user port 13742
cache debug role gauge timeout metric schema patch record handler window batch role 54637
field module metric error access patch 68268
status server request commit patch update record token cache err