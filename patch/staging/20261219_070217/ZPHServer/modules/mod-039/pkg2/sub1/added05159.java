# file 5159 of ZPHServer
ig commit 20898
client debug thread counter rollback access client gauge field batch update pool counter client 70987
window field user value 60545
patch warning module response host warning session access 55121
interval module counter audit server stream level warning role host buffer 48746
debug token record trace timeout 59540
level value queue audit 48113
status status handler rollback retry port session schema error schema client user index error 9998
status update audit session user config schema agent handler warning value 53320
role request warning update record server table rollback commit window table query config 86031
service module status handler client index pool retry channel audit index level value client 9124
gauge queue socket access batch debug timeout access 61019
client index service field client level 92533
session cache metric cache timeout 16763
table user status batch cache channel debug service metric user client token record 48352
commit warning socket report rollback error schema socket retry report schema 84064
table role batch status status commit host rollback debug 65921
server buffer port timeout user config cache 56926
rollback gauge rollback metric host trace warning queue commit config value query retry 93749
window window session debug table session rollback query interval queue handler role error 72956
index audit table status counter schema request 17020
batch server debug query metric 5630
access module session module gauge 40686
window batch access server role socket server status counter pool session commit value request 34432
role agent update user 65863
handler interval trace agent role stream user audit service counter window config 13254
status patch thread role table agent user role module port channel 32722
window error field pool 53068
service patch index report field rollback timeout request schema service user cache trace 47438
buffer index schema metric agent queue report queue access debug port 38038
field record socket retry buffer error cache thread level rollback server report 25465
value port buffer port stream stream rollback buffer debug handler update token report user 17845
port gauge user thread warning update cache socket cache thread token 47971
update role audit batch 12135
query error config cache queue value client update session 46044
update warning cache config window batch token handler field report config 70758
schema server metric schema batch query cache 90106
value value level patch interval pool request client field pool 81965
access commit user gauge 16066
warning retry query channel metric session window socket update rollback request stream 25103
access status handler rollback access thread rollback handler audit 80634
host counter service debug 1513
counter stream value socket queue error server thread patch 82327
report record channel buffer config queue role queue 49834
access stream agent response update rollback queue field 1542
report agent queue role user query window record agent debug port cache 41385
pool pool channel update pool 28391
queue timeout cache token request thread query commit channel value response 76553
socket window timeout counter batch queue handler response timeout user update rollback 8993
client timeout agent query metric gauge interval level gauge handler handler response module 92583
timeout schema trace warning window session server trace thread 42924
interval value queue token thread timeout client pool agent 45610
report timeout config counter field pool table timeout 74199
request role warning queue host host field record update rollback warning 42494
session error level metric debug 22070
error response schema field retry serv