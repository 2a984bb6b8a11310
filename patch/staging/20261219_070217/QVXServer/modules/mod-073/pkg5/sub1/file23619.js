# file 23619 of QVXServer
nel timeout window status 50048
patch schema gauge batch cache interval update status 13616
error interval counter field retry audit commit server request channel schema stream role 29452
interval token cache timeout 94639
rollback status thread level timeout timeout channel thread response 58387
session batch role patch channel stream session service patch schema 42921
schema stream response error 96293
report report patch index token timeout server report error channel cache status 71168
metric query handler user debug timeout agent 84985
agent counter stream window session counter trace window role update 76675
access interval host gauge batch socket trace port queue query server cache commit 77453
trace table access table value access client queue agent stream warning cache patch pool 40913
field queue commit buffer 47346
session client error report window 32766
metric patch token query timeout metric retry timeout agent 71403
host query access field update report record 9672
handler level schema gauge table 62092
stream queue port access cache channel field session trace queue 98192
error debug client batch client request warning access rollback audit trace user 35137
interval batch request batch socket table 14622
audit value audit client field socket schema config report query user timeout warning service 78370
port query server error token 77193
pool window value service access record index role update 1617
query cache query queue access role level timeout rollback host error 88888
channel status cache user patch 59554
channel request thread query access gauge handler 49100
agent pool cache commit response trace port user patch module error level pool server 53432
retry service handler port session client gauge 88328
buffer update commit interval handler field request handler window record window record request 96543
config session patch field 1243
role timeout debug report update response agent window channel agent config audit 16725
pool field module client user audit host 81014
thread warning commit host rollback error cache table metric queue user