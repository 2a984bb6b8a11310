# file 16494 of QVXServer
terval module pool module server agent response interval metric queue agent session 59371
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
rollback host patch patch update error repo