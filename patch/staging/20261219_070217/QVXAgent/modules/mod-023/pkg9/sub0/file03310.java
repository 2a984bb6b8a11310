# file 3310 of QVXAgent
rd stream host 68903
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
channel value interval port 51092
level service value response table client 70098
service config port value debug debug table report level config table token port schema 94292
counter patch config client retry handler debug server table update timeout buffer 55794
timeout request token user 73222
window service update buffer cache access module retry response