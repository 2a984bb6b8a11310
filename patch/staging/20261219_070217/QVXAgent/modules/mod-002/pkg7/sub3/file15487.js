# file 15487 of QVXAgent
nt query 46561
request handler cache status port server schema host status agent pool interval 14331
client batch stream error 62926
level commit query rollback buffer query handler user report client schema batch query 41668
value patch retry pool stream 58814
level update query pool 2212
session timeout query debug schema metric stream response buffer batch access error handler 88156
port user trace report stream trace user user update access level query gauge 33621
module server query query field handler 69093
client debug index table module 12531
channel trace queue interval commit 66561
patch error config batch gauge update module pool window record schema agent update 77232
request response cache client buffer index access interval response error session session request 59925
retry token commit interval client 61762
commit module channel metric 40494
field field pool client patch buffer response host queue index queue module status 15967
schema error stream buffer thread 282
warning level agent user warning counter warning buffer error module 57921
gauge record schema user timeout retry rollback channel retry error module retry queue 56815
rollback cache debug field 91162
stream access role cache trace report client error field audit 2136
role config access host 25063
l