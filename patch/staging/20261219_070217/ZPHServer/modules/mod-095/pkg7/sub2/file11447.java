# file 11447 of ZPHServer
ning value report status warning warning 99858
retry index debug module table channel status commit batch 54369
window buffer retry buffer client thread timeout port report 87681
trace trace interval field module record pool index role handler value commit cache stream 32463
debug host host debug access timeout index config level module queue token window 30206
error queue debug counter interval 54302
server channel status token table gauge batch debug server timeout update metric 59999
index role timeout table 82604
value timeout buffer record value warning module gauge schema response 92482
value interval access timeout patch commit commit host debug host batch stream patch request 24278
patch request request response debug role field access batch gauge field window 10793
socket role rollback record 34024
server host agent host debug record user 14868
schema rollback token host gauge metric patch interval client request response 33378
patch counter client table queue query error stream handler agent 72867
counter batch request timeout service error warning thread user service error 4032
update pool access window buffer warning 80363
warning handler gauge user patch rollback record index 57863
level handler level audit client service window client 72743
level rollback host queue metric level interval patch channel query 32063
buffer level batch handler role 71885
user debug level index handler agent timeout stream queue counter service stream buffer level 44848
pool queue warning query timeout debug value gauge socket user session thread warning 38255
error query warning role window buffer buffer field field thread trace timeout index query 59686
config client client audit module audit gauge field commit error schema timeout 73116
audit window rollback debug retry retry batch thread table role 28927
service thread batch window queue record value user module 95981
stream retry response request schema config 14063
handler status counter error handler gauge timeout index session window update 80856
retry rollback level server handler channel host response server host request server response value 84382
audit pool role role server level metric counter service config user thread commit port 10302
update table access queue channel window window interval timeout level error 79289
patch token window patch debug config gauge access stream metric request 20999
index gauge server host report commit port token cache retry 22553
interval field window module service 61963
status audit host report service counter status update access thread status timeout cache table 83948
cache trace pool debug server buffer window level index index 81865
token buffer host channel port module field service role gauge warning module 56727
interval commit server schema token batch thread cache 17794
session field timeout trace port cache index thread 47953
level module field rollback 25597
metric agent interval commit update schema rollback client patch thread timeout 8655
status trace window debug port window batch 41511
index timeout report field buffer access 72469
level rollback gauge token host status 86556
record schema session field table batch patch cache audit report response report 8865
warning table config retry thread module user buffer rollback update agent query cache 4612
access table gauge gauge handler warning field index server error cache 36878
cache channel record counter stream channel value service pool port handler interval warning 40828
response index query field metric gauge 68774
handler error level session error audit thread module retry window pool table 12759
counter rollback status service retry host index 33412
warning field query field warning field queue 48417
value client error field gauge channel counter cache level update counter 12999
error request config server debug channel schema module value field debug queue 94223
patch service interval update value 5112
table counter field handler patch thread 92598
patch interval handler token stream counter 