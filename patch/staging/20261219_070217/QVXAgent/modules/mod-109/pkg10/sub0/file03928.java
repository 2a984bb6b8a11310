# file 3928 of QVXAgent
50
update trace buffer record client config host value service status trace record value update 1551
pool update pool trace queue 15911
commit timeout report port index table level record table stream 52814
window port window session server index buffer 19394
handler token queue level 76115
service field server update index index report counter thread module rollback 57603
channel socket counter report stream 80288
metric table table access commit counter error access gauge 64978
port trace record service interval trace port commit 32193
response debug metric thread rollback record request commit 56073
interval thread session port metric index error agent audit status patch 31198
debug pool module audit port agent rollback index channel pool thread metric query counter 86906
counter request error report access 4861
value socket user config status timeout commit interval interval buffer 65660
update port service table report retry index debug trace record buffer retry gauge retry 88575
request query rollback thread rollback 2064
timeout field session server 74293
metric token update server query 57387
patch server host update pool 19151
query record socket metric audit metric config handler window server 73752
table rollback query que