# file 9143 of ZPHServer
unter update 25923
rollback host patch patch update error report record token service 15853
service commit retry agent timeout buffer cache stream queue response port client client 80793
token port report retry status record access commit client cache 83187
window update interval metric interval retry role counter buffer record metric 80859
thread audit pool service module role channel 84507
table metric config field retry audit config error 93273
channel value interval port 51092
level service value response table client 70098
service config port value debug debug table report level config table token port schema 94292
counter patch config client retry handler debug server table update timeout buffer 55794
timeout request token user 73222
window service update buffer cache access module retry response field 57742
index config handler token token record pool role queue commit rollback retry stream 54778
session user response config field status server stream query host socket request metric query 44317
update role access field metric timeout interval socke