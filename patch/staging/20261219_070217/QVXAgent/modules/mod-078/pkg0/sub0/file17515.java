# file 17515 of QVXAgent
t token timeout 8963
host error stream patch stream thread 39942
buffer user timeout commit token counter value session report query query error 86979
thread commit status channel batch buffer role buffer request error status record value rollback 52536
thread metric retry access timeout 9762
field server module agent service record 44259
server update channel service warning index counter batch 6459
status server socket record patch cache patch response table warning level token 10862
user debug value cache 9491
service warning rollback query 23604
metric commit metric timeout access value rollback stream user pool record 18742
socket request report request 47418
socket schema stream timeout token socket queue 14970
stream warning trace batch buffer level socket 24876
field audit audit status pool pool record 37378
record batch pool patch metric config field value 81388
channel metric client module rollback cache pool queue 37109
server trace record metric port cache 88622
audit handler client debug interval config session index stream query audit role role socket 17433
socket interval channel table 35237
access request timeout status 31438
audit token request gauge request status schema audit table module response response rollback 27489
module field query status access channel status 52264
response index access access response trace queue trace warning agent metric queue counter pool 88659
channel module batch counter cache buffer debug 24729
request config gauge role commit schema update p