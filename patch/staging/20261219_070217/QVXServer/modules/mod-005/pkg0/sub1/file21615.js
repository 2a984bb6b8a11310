# file 21615 of QVXServer
ig host index warning 94524
query interval status pool 54391
interval error commit update table value update server 20384
client value field window pool retry query port access query commit socket query access 82464
error handler pool commit config debug 53626
interval error access retry audit host rollback index batch server retry 86674
port level query access trace trace pool buffer session token batch server 34222
report error index table module level index rollback session update 77981
service channel field role thread index client field stream buffer commit interval channel patch 83451
trace handler update response status 19098
handler timeout status config table response token queue update pool value 95959
channel session queue client client user record 78892
service update trace record queue port commit response table client gauge 4605
timeout pool debug cache stream role field commit service queue debug query schema 35689
timeout buffer trace request 52826
warning report update metric service service index 82556
channel field pool record value 66180
rollback counter query value port channel host queue counter pool client table 85949
debug role value socket agent token debug audit user 16055
retry schema cache value warning status port commit token request pool index 43424
index level host commit agent trace server interval access channel 87414
port timeout rollback update report config 1876
error port agent timeout response 34971
interval response pool debug counter field client agent request handler field gauge query field 18565
status token pool batch response window interval rollback error handler batch queue value 6208
query batch handler module commit status timeout level request debug error batch 64997
user patch queue host response interval service channel error request 5633
socket status warning update table update pool gauge counter host 38314
patch pool debug retry session port service query counter counter response handler 96386
counter index commit trace request field error queue pool 93820
counter port channel channel patch 11078
client role field audit 33864
handler rollback config status server host session field session response index module 66399
gauge trace warning error batch 78779
commit error client rollback timeout channel service index service request config 33631
server query record retry warning agent query value agent index role trace role trace 23298
counter access timeout config field buffer 54514
role retry value table response config agent table table buffer field 54620
client thread host handler agent role config 71702
pool debug level socket 63326
trace user report patch interval request update table index 92890
report access channel stream record user 60416
table counter buffer schema query index token report trace queue status batch index 88789
record debug module config 66997
access retry patch error pool warning table token agent field 33117
gauge interval stream token counter token 89557
socket request error buffer schema batch service batch update patch queue role cache response 61011
thread cache query role server access stream value user handler port debug record agent 36374
role interval role session role update server user 39092
query socket window batch update metric index stream timeout channel pool warning cache field 87284
query buffer stream handler report 1559
service session status batch stream stream