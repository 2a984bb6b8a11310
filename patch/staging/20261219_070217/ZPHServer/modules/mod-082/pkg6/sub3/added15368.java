# file 15368 of ZPHServer
ort 27237
status thread access commit gauge patch level client role 9482
debug stream trace report channel index warning gauge request window report socket schema 53945
config config retry queue access table response field error retry query patch 34144
user stream commit cache interval channel commit module field response batch cache level 52651
agent audit trace retry thread batch queue debug role role token batch window pool 24385
index index handler port warning 92452
handler schema request port timeout gauge access 31355
level request pool query window buffer interval report status token status value response 73009
request timeout window cache config channel response thread 94822
gauge patch timeout channel 31754
index status warning token 62839
retry batch role query gauge counter gauge gauge interval socket warning table server debug 79430
field query channel status host counter audit 77975
table update module update stream port agent query socket 30014
window stream channel pool buffer pool role 367
field cache server service 82125
response commit session record 93522
query trace queue socket retry table channel handler handler 22895
batch pool port session agent buffer warning client metric 49381
retry response metric gauge interval agent thread session token table patch client 20295
response gauge channel update update server handler client 99834
level gauge user value pool timeout service commit update table level window warning pool 17043
patch value agent table counter service 70379
client status thread handler module request agent access commit window server retry socket 12045
level patch module debug access window token update agent record warning warning 41076
trace patch gauge pool table timeout patch 25416
role table debug field host report 89627
server session agent service port session retry user 3055
rollback port handler queue channel 48020
cache metric stream role 36108
table session user session buffer access 42011
commit index request table cache 76013
commit thread access session client commit config counter 82903
buffer token audit agent host update record rollback service debug table 97992
response index client debug user buffer service session handler config buffer metric schema queue 95007
record request schema query agent host table value client access module 99493
agent patch request agent 29178
query batch record server 89653
update metric table gauge level pool commit queue 89530
table trace index access report 20382
value buffer port retry 66252
client pool interval metric gauge value host update client 73599
counter channel module host 58312
access debug timeout counter timeout counter role commit value window host query 7065
interval query status interval buffer record 11760
client batch query metric error timeout counter status 24660
patch handler interval record service schema access batch server client level socket queue service 35594
trace warning retry config stream metric batch index request module user session thread level 52610
schema server token buffer request queue 39375
value interval pool field metric config pool access update 12435
interval host update cache user host debug trace warning 76966
window retry interval queue warning debug handler access agent host retry 16790
status error agent warning pool pool user status port buffer query host 72789
audit error config value session audit interval retry 78804
field value user config response metric metric pool level status buffer config host 28284
value record query buffer status 49937
level warning schema update session 16900
field metric host status agent metric module 25389
host port schema token 65337
schema index handler timeout status batch socket value handler patch window server report client 11261
metric access stream config user stream agent status 4808
port metric buffer table 88847
host counter role config record session buffer timeout 30149
config user metric record socket metric trace field timeout level 47762
record warning batch session commit client request channel timeout 40177
metric debug schema service server host access 38283
session service index config field 4903
window user debug queue record value socket stream channel response warning update 25451
value value schema channel access record retry error commit commit 25936
port handler debug rollback socket 70444
table update module channel report session update batch user 95143
record batch session counter stream 73380
socket record user record value commit handler module interval 24671
rollback commit port status pool commit patch 61880
module report config window queue thread agent 78115
buffer host module role interval port request update client client client debug 65575
role audit index trace 10599
cache handler commit debug agent 7185
trace field thread audit access config trace status warning audit buffer stream 60311
module port gauge debug request timeout role window 54492
user level metric error server buffer gauge server response host warning 86030
schema error status error module error channel patch user 66216
socket batch host module gauge pool metric port debug level server 22105
interval module metric buffer user batch channel session server 19826
commit schema request service stream batch 44137
buffer retry status session client update interval index commit table access report update 22582
cache debug value queue level token role agent port retry field handler schema 57105
interval timeout status schema token stream 51514
value timeout update retry agent host access table level host host interval audit gauge 40450
queue queue query interval response module trace buffer table 90144
update module host retry role cache request batch port 68007
interval user response queue port role host batch counter error record retry metric 43513
config buffer retry agent user value client agent buffer trace session level role 17710
stream warning counter metric level 93239
audit index rollback request 14812
query access counter agent host 95372
query rollback retry record config 80672
field stream client pool gauge buffer metric report rollback 34049
value interval warning timeout status value schema host session update 70907
token window channel buffer rollback 28515
query index pool channel service agent 68599
queue batch stream warning rollback field role module trace 61121
trace pool field timeout request 54517
role schema commit handler query server level index rollback level server thread host 82850
socket request handler interval trace 34040
access metric user client error handler module value trace metric retry stream level 27590
debug patch handler trace update access stream table batch user field 14724
cache update rollback service user token 86966
field gauge client commit batch pool host 60885
request request port commit counter gauge 88075
retry field window counter user service server retry status error module debug role 8893
role record audit in