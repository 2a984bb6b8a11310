# file 5717 of ZPHServer
patch record timeout interval batch buffer index 15724
socket level value counter 52526
timeout value session level trace config server 29481
record commit access table 70576
index warning warning debug warning response pool session session audit 91974
cache queue token token server timeout config response module 71746
gauge update queue level config batch 46351
token socket channel gauge timeout table query rollback interval session 4848
interval module pool module server agent response interval metric queue agent session 59371
config module field warning 75589
host warning port role counter 6024
field debug metric port field index gauge audit index 59989
port host queue port window stream channel patch module record warning metric 77626
client field counter batch counter server cache patch record stream host 68903
debug port batch role response window token client 97446
rollback trace level service 79007
retry port role session 90379
pool window rollback query handler service metric buffer table trace role 3396
warning gauge update rollback port user cache buffer agent 62844
thread host port session 89408
trace role module module agent 87262
interval role agent port response 64669
trace metric warning user socket token gauge batch 16538
rollback response gauge client level queue schema warning channel status 54766
trace query request server field error timeout config channel timeout port handler query 69464
counter metric thread warning interval pool agent port warning 66062
field status queue socket port value cache interval user rollback batch 12640
timeout cache user window port query field patch window metric access debug debug 80441
token config client stream handler handler handler queue timeout commit pool 73559
client audit service stream 50184
retry index value metric metric error agent counter update 25923
rollback host patch patch update error report record token service 15853
service commit retry agent timeout buffer cache stream queue response port client client 80793
token port report retry status record access commit client cache 83187
window update interval metric interval retry role counter buffer record metric 80859
thread audit pool service module role channel 84507
table metric config field retry audit config error 93273
channel value interval 