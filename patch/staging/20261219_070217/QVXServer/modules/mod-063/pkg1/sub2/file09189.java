# file 9189 of QVXServer
d status host warning field host update queue field 30579
interval status metric retry request 83244
gauge debug config batch service status client access client service 17588
trace buffer stream handler buffer counter level patch audit level debug response module user 50080
warning access value channel module retry token handler window 36055
debug metric buffer query session retry 4536
user index module agent counter commit 57283
role record cache response index metric pool level debug session field 99614
queue audit query token query 86346
record client stream retry session buffer server commit socket channel gauge 99176
pool schema status level socket token channel field port channel schema 24639
gauge warning patch handler thread module level schema trace 22362
metric record handler table retry socket gauge cache table agent 72622
host metric status port timeout query record error schema client 25505
warning role socket channel metric cache timeout rollback pool report value commit 89754
gauge user token debug config level retry debug socket token cache retry 35071
request queue buffer client timeout pool commit record handler field session field 36820
timeout agent token token status field report record 15443
record error commit record response table client record buffer module port window 792
config access thread agent stream field counter thread access role error field 7845