# file 158 of ZPHServer
auge warning metric index report user debug server 8916
agent thread counter value buffer field stream commit 4934
timeout report report queue debug 91451
warning rollback request record token 89404
user service queue user handler pool interval access 42083
query access commit cache server 99001
host config cache record index 79879
commit port retry retry session port schema server session request 19323
thread trace batch trace debug request stream queue handler module token update host 29385
service metric token user handler status 42870
thread client retry query port query value service 52616
thread module query pool retry gauge field server socket error 40924
session agent error report patch update handler user role token 53162
token level agent index error thread channel batch debug interval 16327
batch rollback metric record rollback schema trace schema batch buffer debug host request level 59611
report level trace window table report query window 80311
value service interval index query field buffer 58057
query agent schema rollback batch client queue 