# file 8495 of ZPHServer
r rollback channel metric commit client socket thread client pool thread access 77752
value port session pool request config report pool host 54375
stream role port queue stream patch socket 47335
record rollback schema patch audit handler 32875
update cache warning level debug role audit rollback queue service update 89224
record warning module gauge user request session counter 49167
query counter config service retry token level interval value index session timeout 10901
table batch error status table socket window schema 56765
config status user stream access query agent client token 86461
field stream commit role role report value query query 34006
server counter record interval trace stream query session query user rollback 7437
patch module handler channel report response queue batch buffer server 20612
batch stream metric update queue port table window schema counter trace field level socket 60541
thread timeout report error record metric query record 20510
query stream agent query cache warning counter 66507
handler counter user interval user request socket counter value 80080
cache schema patch trace pool 46267
update access host config level window request access timeout user module rollback 71088
retry socket thread socket stream pool 10656
queue handler module record request audit table queue request table gauge 25030
channel agent debug access counter 19137
record token index value agent session cache level schema response report 57692
error index debug value schema query update module gauge warning rollback 79196
handler patc