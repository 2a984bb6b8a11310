# file 11859 of QVXServer
ex client value service socket interval trace response gauge debug gauge 72581
port index cache role port trace patch request error rollback level report buffer role 54603
trace agent error buffer rollback pool 78650
server channel stream status response handler request session 63428
interval trace server socket status window 94591
config debug queue agent buffer 71697
pool debug value retry debug 7557
token response audit index 70481
client schema buffer session query cache session session module access access buffer user interval 20039
user schema patch record handler table gauge module access interval 48468
counter warning field query handler counter channel response window cache 10170
status response index error module role queue session warning cache buffer client socket 95910
status pool patch warning error report retry session rollback counter 997
record window query port cache request metric table 58826
cache window channel batch level report audit token 92159
host batch module stream pool pool field module pool commit 96325
socket error metric service interval batch config module debug queue agent token 15452
user channel trace patch role table service thread 7185
patch level metric client request interval request request value 40275
token pool window request query update rollback module retry 14651
level table trace host report agent 77694
record service field role counter handler 42785
server buffer timeout debug response warning patch config access 7079
debug level value access cache token interval debug warning service user schema stream rollback 55838
handler level patch update request debug 45471
stream agent commit trace 34964
report service debug c