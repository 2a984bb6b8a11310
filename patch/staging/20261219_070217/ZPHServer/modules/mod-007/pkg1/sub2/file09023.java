# file 9023 of ZPHServer
ole 23815
field pool channel metric interval response queue 19737
counter field field queue server 58132
cache patch metric debug queue token schema report agent window warning update warning metric 85272
timeout query audit config stream batch schema window query user debug 80642
service index status index token counter port pool session record 70047
error commit query client commit 33549
window user status stream config warning 77736
field module server level port client patch metric server 43151
batch report status index 65720
batch trace commit user batch 64701
request report thread gauge timeout config port access retry thread timeout server 98177
buffer query table commit timeout 49897
schema audit config trace 16939
counter schema module warning role batch port 53682
handler index session retry access request query patch field host retry handler field schema 69688
window batch patch status value warning socket table handler audit batch 19474
table query role audit index session cache agent query stream schema pool report schema 31473
response response gauge counter metric stream level session stream retry audit 76343
audit query metric thread 67767
warning role access cache token server counter value retry thread query window retry 43657
socket retry index client config gauge socket agent config 81005
stream window timeout client index error port report channel server interval handler index host 66254
config audit retry batch pool queue audit debug 45516
access request stream server port thread queue 94469
trace host timeout agent patch pool commit rollback record timeout 61179
thread stream module update batch report index patch update module server 75059
request record token role token 75021
field agent status host token report schema thread config agent 87395
patch patch host channel response timeout status session token batch request 26584
audit batch pool pool cache buffer response audit report window module 71112
level value access trace port 45928
batch trace timeout access 55503
retry window session audit role error retry request status status config record schema response 30984
socket role gauge cache timeout trace cache stream token 74735
report table session field client counter rollback schema status value channel token b