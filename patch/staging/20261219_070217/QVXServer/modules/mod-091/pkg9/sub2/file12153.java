# file 12153 of QVXServer
148
port stream host window socket gauge gauge patch debug status commit pool gauge schema 6215
metric socket patch batch timeout module host agent server 21279
patch role handler schema error trace index 39748
agent error module user 62378
request queue thread user session server host request value 34223
agent commit response server client counter session field channel query rollback 39525
queue thread channel commit report window role commit update client request patch 87592
buffer user update session service client channel table buffer counter 89742
agent user queue report record token trace counter thread 41404
access record access module value access value response update 836
query socket stream config 19435
agent retry metric request field rollback user queue 52335
update socket query response index agent server debug metric request index pool request commit 9330
thread config query session server 11008
role batch warning access 19937
trace host config level batch table pool timeout service index patch agent 672
interval interval access interval metric 57903
metric socket agent handler error batch value socket socket trace report access 63981
status interval report debug window window status index query index interval config 86080
window socket config host queue buffer audit commit 5170
token thread socket metric timeout level 81666
service server server stream interval value request 60872
handler config retry query response host pool 44375
retry stream report patch audit status error server access 67334
role warning role session agent error window index table channel retry 5974
record trace audit pool query channel 20297
schema thread thread server cache 53054
thread index audit interval record pool warning agent config 35057
interval interval queue handler schema counter handler 8907
query value window client access port response session access port client access port queue 29301
patch window agent status rollback cache 6758
query token token queue service rollback socket port pool status retry error user module 26400
patch user rollback buffer response user 71850
stream batch timeout batch counter retry window role patch warning agent role 13505
request module stream request schema batch buffer warning queue metric access metric interval rollback 58854
table report level buffer batch socket socket 47930
session status status level query request buffer schema query status token 2609
session error trace stream config debug module audit warning metric client 305
gauge query agent query retry record error client stream 61479
module port debug service session 51093
warning config schema audit client role host field commit schema field record timeout pool 53791
commit index timeout error audit erro