# file 1278 of QVXServer
ug handler schema field commit interval role 90929
response window access status patch host query module 40060
pool client socket error socket timeout channel 11522
update window port trace access index buffer service index agent query 96431
metric access channel stream report 80961
request request audit counter client metric trace 64331
module error token thread value error config report value retry role module 96460
warning stream socket handler record cache metric error 81063
metric access field server agent record response 73540
service batch warning audit value queue server server cache counter thread query 27035
handler error config retry buffer server report 55440
commit channel retry window audit counter 1337
channel schema response config index 77240
warning value thread timeout host metric query retry status 8347
queue pool agent query counter patch service field status user role 64980
timeout service query interval role index index 76785
table value level thread value service queue pool metric table counter timeout index 61917
counter warning patch cache counter commit retry 59188
batch counter field metric query request commit channel index session status rollback 67706
record interval warning metric user buffer cache counter queue user client 98
cache index user cache value port audit user field status 18180
host gauge access timeout config response update 21427
report buffer stream agent port error server record rollback query 26317
table patch metric buffer port level audit channel client trace client query module 66968
trace timeout channel socket rollback metric token role commit error 75826
queue report stream patch port cache audit token module config retry agent 74165
audit gauge table table thread 15431
server status token commit 87164
query access status batch trace 81528
client host port table interval gauge 28165
debug client timeout audit host schema index response inde