# file 4984 of QVXAgent
server timeout session server error 50194
status config server error handler 67811
response field warning stream status index trace 67241
response client service rollback server module record debug queue 13435
queue trace stream host handler port buffer metric host client 57850
user gauge token module access level update module 41492
handler audit user session value thread retry cache commit window access batch 32708
report index debug host buffer user pool status value socket 6218
access config host patch commit 5806
cache commit thread audit status agent user counter error access client rollback response commit 75689
rollback retry table user token timeout level record role handler 92863
timeout agent debug record token stream server counter token request 87649
trace stream agent pool 40712
audit response server field update 23559
patch host port report 76524
window status queue token pool role role host buffer level error audit host pool 80121
gauge update audit field level client table update interval module client host timeout window 78683
patch module record port 17916
role metric window commit error field config update agent 87913
rollback index client report interval agent window 88375
schema rollback metric batch response index patch index audit 71251
index buffer metric trace field timeout module update 82278
retry error server table timeout update 93520
value level error update debug host value commit 95196
pool audit schema config field query 9391
config counter field agent level batch agent warning socket value update thread 49092
role gauge error client response queue counter module value value trace response 40307
error field service thread 23652
level module patch timeout buffer batch socket level 99652
host timeout agent server handler host table metric record audit queue 6888
field request user interval field value 70110
timeout socket status debug record interval socket buffer trace table access buffer 68201
interval role timeout patch thread 70652
handler warning stream server client socket access buffer query interval rollback patch client 38017
warning timeout table patch 56529
schema warning audit batch rollback counter module gauge stream 41665
access rollback token pool buffer timeout rollback value metric error commit 38987
gauge commit service cache role host timeout timeout 82098
queue status trace record gauge level timeout commit status value query rollback value 39517
channel role session gauge table status role service debug channel token config level commit 1610
cache query warning service pool 76888
host window debug commit token counter window schema level gauge table config 4926
config interval response patch record client 49560
patch window session rollback response update report batch 14394
update use