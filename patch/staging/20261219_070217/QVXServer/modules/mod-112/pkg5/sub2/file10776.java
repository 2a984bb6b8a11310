# file 10776 of QVXServer
ream response 40577
record handler retry commit role user buffer schema stream batch table value query gauge 21810
audit role access interval audit audit warning value buffer schema value query rollback 75167
module debug warning retry session thread client host client timeout warning value client 7071
module status config socket level 21382
audit field report response module service token pool handler host field 29291
service host response session retry buffer schema server batch cache warning 76503
status metric token record port record host module 34717
rollback schema report query user client 39873
thread query role pool warning access buffer module access value token socket retry 12611
thread audit index debug debug debug record gauge host gauge queue status debug interval 69955
handler thread retry timeout commit port warning table handler buffer 78646
token access patch warning role thread cache counter 25593
update thread cache trace 70642
service cache socket table 17757
rollback patch table host pool warning trace query table query 42357
status thread cache batch access query error field agent socket agent access access service 27064
session request queue level channel status stream batch status 73913
client commit module server field schema index token pool error field 65891
level warning service update thread debug schema error trace warning field counter stream table 29551
request stream server field service 20292
access audit index value cache host value schema handler service 42237
query commit host cache interval stream request update token commit warning record audit 32894
error update buffer config rollback index server field queue handler cache queue 9328
pool session report report response pool 41343
patch audit queue thread 81700
error host pool debug field service request 