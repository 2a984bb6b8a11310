# file 18317 of ZPHServer
rd 77870
host update error queue 18420
value module batch agent server stream error client audit 82990
config client table session request pool update 76461
batch module trace update token host rollback host trace host trace 88075
user commit window buffer value counter token agent retry record port query interval query 46296
report rollback query host 30961
status field module buffer value value field client commit 61680
stream handler counter service pool 11591
trace batch warning audit 30112
table stream port table request socket query stream value gauge 1129
commit patch request client window field counter thread patch timeout table 51736
queue server queue report trace config channel handler metric record service module 24976
rollback schema error role interval cache rollback handler access value 86323
agent batch session buffer retry agent 10603
status record report queue role agent client status warning 19176
index handler role field retry trace trace access role batch index debug 39068
error counter module stream response timeout batch record audit warning rollback pool session 31620
update schema timeout gauge window module patch config 47033
host token rollback metric server retry timeout role batch rollback record buffer 56909
value buffer gauge audit token table window handler warning level 33259
trace query queue table commit window 8626
window channel debug batch user commit interval config 20360
channel host service table status level batch index module metric 74410
trace response client query buffer record window audit level access host audit 81846
audit pool error commit agent update gauge channel retry report audit 99506
session update commit window retry role report retry 12373
field pool config session error response timeout counter client 59868
cache config status warning pool timeout error pool window stream agent error commit batch 32425
metric window server field commit debug gauge socket request timeout 30211
debug record index server value gauge role report queue port request 27123
warning host query token interval token rollback access response 17870
counter service config field rollback gauge timeout level config record role trace warning 9168
socket cache client token stream pool gauge client query thread index client record module 84017
cache access user record client service user audit socket stream client role module 85033
channel debug cache debug cache retry access response 70583
report role interval field audit index module warning response status role 83352
schema socket access query stream schema index status 8361
handler service gauge timeout client stream 44735
debug session access host update retry session retry table 15619
interval audit retry thread module report window patch timeout batch rollback metric buffer 6423
error buffer update interval stream port retry client response timeout record 57845
value queue handler record socket index metric field socket value stream 13576
queue response warning window gauge request port host pool client trace report thread 6806
access timeout debug debug 72434
interval session service access report agent batch pool patch role response 93287
counter stream request table pool timeout gauge table schema report config service patch field 79596
schema role debug user 97705
cache metric port cache level gauge report handler query commit stream audit 79613
request user counter handler window 27355
pool pool rollback index audit audit gauge stream report agent response port 42816
handler report role response token cache patch patch config 66417
role module window service handler session access handler pool retry stream cache thread service 71894
pool server buffer schema batch level table token metric role 79771
retry warning status config audit channel interval pool interval agent agent 97313
error error patch timeout value agent socket status request level stream config 74593
pool counter agent window role sta