# file 13801 of QVXAgent
race client session 89034
host window warning user service 58854
client queue patch response socket queue metric thread 52571
port interval counter port thread index schema 12789
level level timeout thread report server timeout metric response debug session 66069
query service handler update module response index response access user status index server queue 71843
table table request value server thread level patch index role channel 10178
counter schema request module commit gauge stream interval commit user user 86773
update report user rollback token metric status queue 3565
role role value record batch agent buffer server agent handler thread value pool commit 79003
request token metric stream schema 11426
host retry level error config status table status pool 35316
patch service interval schema interval token commit queue counter host queue stream channel 1275
request server role config 15455
pool trace host request 67151
audit user handler batch user handler trace thread field cache client counter buffer window 6341
metric handler port audit client table 21565
response agent level timeout patch interval 34509
retry value response field 77294
module report token warning error module table warning 18035
metric metric retry socket retry 98210
record stream patch audit retry port agent 47522
interval value level agent table update status host access interval field token field 9353
channel token module level module update field 95607