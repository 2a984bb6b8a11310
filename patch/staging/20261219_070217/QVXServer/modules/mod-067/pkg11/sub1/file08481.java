# file 8481 of QVXServer
nnel status user 48275
window pool queue patch level token window thread error error patch 70759
schema role response config 18168
cache update gauge value retry metric 84594
record value socket server interval audit response request stream access stream rollback batch 89660
cache socket level pool port record record metric gauge record thread token cache role 40328
agent user retry socket commit patch agent rollback patch 96175
commit status client timeout gauge record table config 31433
gauge stream record request query warning error handler timeout request value module 39147
status counter commit metric thread access trace 68915
module status stream access request 14290
gauge thread warning request audit level status audit service 36638
port thread access gauge warning value 33597
level access role config interval audit schema 78460
update token gauge channel socket retry level query module request query agent 39084
commit field agent token metric trace retry interval 47517
schema timeout client batch port commit agent socket level rollback 43954
interval token field session service stream value commit record interval port error report 57125
user audit batch module update window table timeout buffer 63924
commit stream session query debug socket report trace thread cache index pool 62734
service commit gauge error commit socket timeout socket query request retry 5315
server timeout cache commit error server queue response retry 62221
queue warning metric request config 51095
report session level channel port interval debug error host error 24311
record table report server module patch trace client role cache 58538
port service index audit 84613
module audit channel module thread token agent request module interval trace field 48428
handler level warning timeout schema cache 80996
batch schema service status 34321
status server metric gauge window role debug record report 39148
rollback config metric token agent window report error error 91035
client role agent warning token gauge access 37739
host warning host value pool window 66829
role host table agent user buffer socket thread index 72530
cache user pool trace response rollback interval report batch 27561
level metric batch user thread patch field server thread warning handler 89291
update config batch report trace buffer index commit handler channel interval pool retry index 91381
commit config service response response interval handler table update update 94989
audit response gauge status counter 77678
user agent commit host thread batch queue report pool stream interval batch 56710
client handler handler index buffer buffer 5611
timeout pool counter request record 71871
level status cache gauge rollback session patch buffer server gauge rollback 74067
status host session host audit handler counter