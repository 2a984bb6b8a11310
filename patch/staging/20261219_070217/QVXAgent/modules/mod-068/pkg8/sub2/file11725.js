# file 11725 of QVXAgent
chema response socket session queue socket cache 49640
window status socket schema batch audit audit module server pool status session stream 82325
pool batch thread service 6233
warning timeout service host schema port user thread socket user pool service window queue 18482
report queue channel retry cache retry access access request 35491
level gauge record cache module access retry error request value gauge 56156
buffer interval server audit buffer user 32751
schema response port query channel status response window service service rollback 25574
stream cache host gauge client rollback response port access 74393
agent field socket session request 88948
report report index buffer thread pool commit commit 42075
stream client audit user service patch port interval record stream module interval value 55282
rollback agent warning handler user error schema 69249
report user index cache audit handler thread cache stream trace handler warning config 82434
config record window window interval host table 75569
session retry record service index table access session agent access response buffer 44272
host level response user report access level counter index status query 46939
queue token timeout patch socket index timeout 12403
response access audit service status 13496
retry interval cache commit client buffer port query field schema field warning 6951
commit client config handler port 43940
interval gauge level rollback access window user handler window 49078
cache response index patch service rollback queue 45147
queue patch queue rollback 14955
thread schema handler buffer 80533
rollback warning config level cache config batch 81289
update role audit request socket index record schema interval token pool level 81743
config patch session pool role service agent 10156
client service commit service gauge counter queue schema pool response server user handler index 2910
role request thread schema cache agent commit window update host batch counter 24070
window handler field cache queue token gauge table port value user 5663
channel warning gauge client stream query audit module 35198
error commit host table window 79010
report gauge level update update table session socket report 24607
service role audit socket server 99139
query status schema status token query stream config 65547
query request patch report client cache token service service patch patch module pool 56822
record agent config agent token index index 44168
level debug response schema trace handler 42940
client error buffer user retry port timeout 95322
schema rollback metric counter access role thread commit token host schema 25258
server status audit status schema 17891
queue server counter patch batch batch timeout level warning 68858
service field query request level field rollback retry schema server 23679
config request queue stream audit index response 19655
timeout table window interval 45858
patch error audit user queue 75851
counter metric cache commit report service 77229
access query patch value config table 9995
config batch schema warning 1769
interval client commit window request query 70372
access retry pool server interval interval handler report request 83080
