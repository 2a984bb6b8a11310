# file 20464 of QVXAgent
rollback error queue batch request port config batch 2326
batch gauge access warning value report status warning warning 99858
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
level rollback host queue metric level interval patch channel query 