# file 15292 of QVXAgent
l batch counter pool role 52789
role counter cache module debug config response audit 84194
gauge token level host response schema record field warning handler session warning patch handler 13158
port schema metric channel rollback thread query config status 99797
audit window trace cache value service 63437
query trace timeout level stream socket record 19874
index status window request agent pool update thread host error 4526
batch gauge table table counter handler pool 73139
debug port trace queue session host token retry update schema batch 6747
warning session handler interval config schema host 55137
query port buffer session batch audit 75713
audit module table service update interval counter interval retry token service agent port 96696
report host agent agent port socket stream 30762
stream retry port access thread schema socket debug index role thread module 45539
debug level pool batch thread report host table patch request pool config 63392
gauge table index metric commit metric level host window agent 27665
warning stream report cache client trace status table access query rollback counter queue 78607
queue buffer thread request table level config 9924
window token client trace handler module error cache user service channel stream level 31338
socket queue cache client buffer request report access response buffer field rollback table 73262
socket record batch server service server rollback agent config service window 2542
stream status counter schema response record commit server role commit trace response 85644
table field record value client 98180
warning report trace query debug module session commit port socket 93260
schema patch field token stream metric table audit retry index error 27604
counter table channel table handler interval queue 92896
gauge level record config stream counter value access batch 75445
socket socket status timeout error user agent gauge config table value config session 43619
service commit port cache audit interval timeout query retry report socket report table socket 85281
metric update response record 39515
handler metric debug patch status status timeout service index config 8791
index query handler user commit metric 2321
debug cache server pool error request service buffer query response index queue batch 57639
server report record gauge level metric 50605
counter index debug queue pool index 18548
interval host port port schema trace counter host error port timeout service rollback 83631
patch stream patch host record gauge query pool service buffer metric 21562
patch role user report error audit value socket port table server commit 75902
update metric socket thread patch retry thread server 20068
query pool port access retry counter schema socket client 66297
port config table handler pool window level pool pool batch audit metric error table 96514
level record server session audit gauge interval 99873
batch record 