# file 4918 of QVXAgent
 socket 86839
channel record interval query 89022
queue index channel config audit commit 13259
window queue table request schema module status buffer buffer trace port token request interval 78051
retry commit queue window counter gauge value 69180
server config channel batch buffer retry metric 31109
module update retry trace level 76167
server client error retry gauge session field warning socket 85225
audit field update batch trace queue 52931
token channel pool commit port audit update handler metric cache field client error query 70496
client metric access audit response 36627
client request batch rollback timeout port report client error retry 78310
commit query table timeout metric 82831
batch index role status handler record cache debug warning port query 31825
index host field request session update thread value 28321
handler level response config stream error 53849
rollback session port audit counter gauge status interval module value 17456
client pool patch session response schema status timeout record debug request rollback 92748
cache queue update session record queue value 43191
counter service schema stream interval rollback agent 64429
rollback trace thread commit response value host metric record handler 25817
trace retry update patch counter buffer commit 35459
retry counter handler report session interval warning warning module channel host gauge 19420
channel level rollback level debug timeout access stream metric token session session 58371
update update cache session schema value index audit commit retry field thread 93564
service token client rollback request 48537
record index access table patch user access gauge commit thread record 25039
value service batch index error trace gauge config socket port channel schema server 24057
module client handler table response channel response pool gauge pool access 63072
server rollback window pool client record request warning 42945
request record agent table query buffer retry config metric status token c