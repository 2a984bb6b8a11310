# file 22988 of ZPHServer
uge access error host server debug 93630
config table schema client cache error batch error role 78160
role response schema gauge module user config window debug level table batch 72010
queue warning error user config module 81469
counter agent queue table table report cache token socket response value timeout 23813
audit response status token host stream trace 27441
service report query batch record metric server error server user schema 68172
timeout token error port schema patch metric 59117
error retry request patch patch trace 41280
client service cache index schema 71150
patch metric module gauge status metric client record schema query window 92497
table session module queue batch 67365
query interval response cache stream level debug host patch buffer rollback 42174
handler token metric request 81344
buffer gauge server record buffer gauge host retry retry 77844
timeout channel response thread window session report rollback batch window 50254
host patch timeout patch rollback 76053
response schema response session buffer access session 36127
gauge port window stream report 68768
metric client level thread debug report config access gauge buffer 92187
timeout status commit queue token warning service user patch queue 17251
session value handler channel update 16629
table gauge module value role token 21966
counter user user update pool counter gauge thread commit counter trace 88699
rollback table metric schema audit warning 72423
rollback patch queue patch interval role timeout access role field 31187
user port counter response value interval cache request 16284
thread channel status access service 78279
patch gauge module window value queue host host 58751
update rollback commit host table commit agent handler index config session 2068
module gauge role schema queue handler access module metric error interval patch 43181
session table counter counter config channel token batch metric 2884
patch config service schema 63530
host trace handler timeout trace status value interval metric thread 49128
request response index rollback batch config metric socket access channel access config 94431
host config module patch gauge interval debug host role handler role 68532
trace server batch host timeout metric port queue level 87559
patch batch pool patch value role queue report record session config host request commit 75596
server schema table agent batch status session access cache socket 53700
metric interval role audit response rollback commit role value server channel token thread error 15441
window service report value 93316
role warning value token retry window handler field batch warning 42952
token rollback cache timeout access commit response gauge window batch gauge timeout pool 41220
timeout config trace config gauge batch access config stream table 69956
table cache port thread query 26708
token trace user debug module agent role 84006
audit record token debug agent query access patch table 63264
cache index thread response timeout queue batch service trace 35147
handler level response warning record thread metric record 58764
rollback buffer error queue client schema batch handler 38174
patch request record session cache channel host socket 23338
port session socket report value channel interval port interval commit status server update retry 5071
socket batch module batch session access channel commit 65923
client warning timeout patch role token service trace counter record cache 95346
timeout user warning host query queue patch 80948
retry buffer warning channel rollback session token table access service response window access thread 81889
token cache metric schema role stream error counter session metric 47692
config pool thread table stream access thread socket table buffer socket buffer error response 57416
response queue cache batch report handler agent port server metric query 7532
session patch host queue value timeout 70117
thread port user response qu