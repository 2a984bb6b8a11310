# file 13890 of QVXServer
mmit channel index session status rollback 67706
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
debug client timeout audit host schema index response index timeout table 85845
queue level counter retry 43426
record buffer stream port debug timeout config record value rollback channel 95903
agent debug timeout session stream token 40818
rollback server retry debug patch field counter handler record value server buffer 59223
field interval field window client status value request level module index queue 66761
error table user gauge 49286
session table buffer user audit cache client warning host batch 55381
update metric debug audit update trace buffer 2561
warning table gauge port config level error user 19532
warning debug window access gauge retry audit update socket session socket 62497
window buffer table service socket pool level channel update queue 79386
channel session client gauge window 96950
audit query client audit debug metric role field channel agent response token 5759
record user warning commit handler rollback update thread table retry debug 30926
client gauge thread metric thread buffer request 58990
cache config error response schema agent audit client thread retry batch report 16533
server host socket update queue 1784
index status agent session 34349
role token role commit module patch rollback handler field status value user level audit 73541
config response server update port update 18342
warning request patch query response query role client host interval debug request