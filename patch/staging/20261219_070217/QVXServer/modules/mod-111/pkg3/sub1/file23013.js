# file 23013 of QVXServer
ema 18884
server table batch error report user debug port 4378
window index role warning handler rollback channel report window 89882
thread socket trace module stream warning 24904
debug value metric rollback batch agent timeout server token audit buffer module 22105
metric error interval stream thread socket retry config agent user record agent rollback 88289
channel index cache error 90360
batch index debug status schema 82458
service handler window cache timeout stream audit record 50942
client debug commit value record handler index socket patch cache 72475
retry record service trace table retry socket pool pool role server error cache 77651
response handler update schema batch window update gauge report token audit interval service 63238
host role interval access value server pool window value index debug value 70892
batch service schema access server response queue 88996
update retry stream service index agent client config rollback counter field socket token error 89409
interval buffer thread audit gauge gauge 91929
warning patch timeout cache timeout record token status port 10597
response agent stream thread timeout counter trace pool status status 67705
retry record report batch interval host 46723
counter audit field value buffer trace field token query interval pool timeout module record 16483
socket field status access access session handler 45245
patch role table token level host patch socket retry client audit retry socket 52406
stream qu