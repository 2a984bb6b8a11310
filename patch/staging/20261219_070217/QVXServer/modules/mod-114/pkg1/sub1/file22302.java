# file 22302 of QVXServer
socket queue schema schema interval interval cache timeout update 35612
index commit counter trace 62854
user config value patch window agent patch user queue debug report field schema 33544
cache value agent audit field request index thread access update commit 9266
host request token metric response rollback role 77107
role gauge service status 53070
client error pool commit user table gauge debug window debug 45397
rollback patch update response 48411
interval handler timeout window field counter pool 61676
pool level query counter interval field patch schema 77466
access field debug stream index socket table error 96022
user value rollback level retry update access status session client config 85111
request patch error report rollback port client session commit report client server error queue 96931
field socket socket buffer thread gauge query socket audit 25967
port gauge token index 36113
service warning handler retry token thread session response 56888
window status status gauge query query response module 79747
report gauge queue level socket channel update warning handler stream warning report 19583
schema timeout timeout window warning access window rollback token batch 34593
warning audit update report config socket warning handler audit debug queue 11105
record record buffer access socket 4429
level service record role server rollback debug handler client window table field 9326
queue thread field port level role error response metric interval audit cache 5966
record rollback host rollback 88821
rollback record cache host table audit commit metric 23435
thread field commit server request thread debug session module level response trace config retry 1563
index schema interval index level value index 82363
metric report debug update queue module token status handler request error role 24852
error trace access interval module r