# file 10804 of QVXAgent
a client batch update config 60202
batch thread module agent 95728
table error interval batch access commit 18272
queue retry socket warning metric response channel handler update session 34888
access access host host port table record interval 26610
audit error config warning 64930
retry table status error 16675
batch timeout error index user gauge metric metric 47879
metric request buffer session 63733
patch update config field rollback 96163
level response token level metric 77604
module metric handler handler audit metric role trace 51141
update window query interval 5749
table agent warning retry buffer window table field 10308
session host interval retry record schema cache retry host field table 95079
session host host timeout audit module 92386
audit cache index cache module 18353
buffer audit token response 12163
schema patch record status 13542
cache commit retry warning token level host warning level stream retry channel batch 83375
server channel config request config warning error port stream server index 13243
batch trace client session interval query 86176
counter record session interval metric client service channel client counter 19694
warning value token report user patch host metric service 8026
query cache trace thread gauge socket trace session client audit rollback 20209
index schema response request query table request buffer session index report access batch query 86363
user metric table level response queue request host 26041
queue agent update client stream value 79629
server window level index response socket batch schema stream service schema 44988
stream role window value socket handler value patch record timeout interval batch buffer index 15724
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
trace query request server field erro