# file 20600 of ZPHServer
cess access buffer user interval 20039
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
report service debug client update metric query schema timeout cache 88446
patch trace pool window pool token session level index 27033
user server record interval buffer warning channel cache counter update buffer 15901
request window interval schema thread schema session config status record retry field 61267
host interval request trace token user stream field debug buffer interval index 91436
commit buffer window patch warning host interval audit cache level config port pool 47623
audit schema cache schem