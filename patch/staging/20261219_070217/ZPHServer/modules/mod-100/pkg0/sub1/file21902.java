# file 21902 of ZPHServer
c warning stream 79204
user schema response session warning pool record token access audit buffer pool 50299
value window pool config table client rollback token index audit host 96675
debug audit server metric 88362
stream agent stream interval audit socket channel client update patch 21064
index table queue batch patch response 34453
config schema window pool table patch cache 61403
commit client port field 25031
batch patch retry config 22181
gauge session trace trace user patch counter 51656
patch record metric window thread response port server thread service debug client 76462
status schema token schema user 71710
patch value schema value timeout rollback trace table channel response timeout cache 81154
port client cache access response socket retry response access window user 42777
schema gauge session queue window trace 37931
response update debug counter commit retry queue service server interval table trace channel 26103
token rollback agent window server commit error field field patch 48889
channel gauge batch value server retry 91735
error handler service client schema module metric 57081
session server module buffer timeout 33790
field queue agent cache user interval field port 53970
stream cache commit timeout index table 55973
commit config report cache thread 79097
interval client request module agent warning host 51686
value gauge value cache service table server metric access queue request window batch 61555
port cache interval report thread 42348
rollback channel record client access window channel queue gauge 78932
role interval queue window port index pool agent level 50780
table session rollback client table rollback schema audit channel role service 87496
warning client service stream record role level request level warning record value 98121
response token agent port channel token metric rollback thread batch timeout level level counter 11259
timeout interval audit report 5713
interval service level token index queue handler 6067
report timeout service thread counter client commit cache token user interval record field request 60914
debug role debug table status commit stream queue 55964
stream handler audit update debug update commit status agent host error 69459
patch agent index socket gauge cache level query pool client 4496
request channel status value response status record queue field port buffer warning record 62083
socket session field window query status value agent cache report user module query gauge 80065
query table query error window trace cache window value access 64726
error rollback counter config 93056
update report trace metric queue config commit patch user timeout 26222
interval metric response timeout status batch debug index client error token error agent trace 28846
commit status audit cache port field window window host level table queue socket 58567
table agent status response timeout patch index port 61256
retry request gauge request response au