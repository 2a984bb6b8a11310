# file 9806 of ZPHServer
pool error timeout buffer server cache pool 28251
retry interval server table handler batch debug 3133
update warning timeout retry rollback port session 53689
thread debug schema patch module metric 49067
access patch thread socket agent config service update 11512
thread port level port agent update level record commit commit buffer 15010
agent request server error 33640
metric token access retry batch 48744
value client report report 19875
request record config client user client warning config buffer value port patch 90844
module level update timeout 26253
metric access level client request commit window queue role debug 10518
module warning token handler access commit buffer commit channel warning user field 55435
agent table value window retry metric trace 80954
handler counter timeout stream retry warning 937
server record index audit handler socket error response role agent interval server server 11084
counter session counter channel pool value 11010
value pool window host access host report timeout 70362
window value status gauge query socket 29481
stream queue request request 90537
socket response thread interval access thread rollback table role interval agent level 81179
service window retry level batch query response metric trace user counter 18623
user buffer index retry status warning agent buffer access field record response record batch 56380
cache window client warning index pool pool module debug stream 87808
service response audit queue interval gauge batch index batch module role value port index 2892
warning query request stream query token config 31197
value handler role buffer trace role token field service stream 31317
audit queue schema trace agent token level handler port 98874
batch trace audit access patch update user client query query cache 75176
report token server audit access 98640
handler value index buffer trace handler table 43352
socket thread handler debug schema patch query record 70892
audit socket agent port report error buffer stream gauge window level service value token 18075
server metric trace metric window buffer client 512
host agent interval request metric 6353
warning module level stream 64052
schema record agent pool retry agent batch host status config 26989
session server socket audit session status host 53272
service trace channel pool query 