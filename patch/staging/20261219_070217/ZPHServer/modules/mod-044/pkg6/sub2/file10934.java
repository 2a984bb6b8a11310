# file 10934 of ZPHServer
 trace counter server timeout session server error 50194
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
audit response server field 