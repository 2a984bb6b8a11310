# file 2683 of QVXAgent
t response 21377
host role record response 96975
value value session socket 71731
warning error commit host retry config socket 35335
index metric response schema counter 36194
module channel trace socket buffer metric module index commit gauge 33442
value thread request user response response response queue 49106
index session token agent service retry warning commit pool 36392
gauge module thread counter status patch session host retry batch token user 39388
report record batch query report role debug user retry agent response 62399
commit thread module service access role update rollback role role response 60064
schema stream level role session retry access queue 99623
session channel metric server user cache user access rollback metric gauge 77866
cache schema handler server 36551
field status value error channel session error stream patch stream window queue 36473
retry handler token cache port value trace batch buffer 70797
counter config request thread interval queue socket window level socket 57730
host rollback module queue 39585
counter update handler audit host error report metric 61305
counter status schema request 64850
token session request token metric interval window role role service user server gauge 60409
interval role thread request field rollback user table session 8747
record warning module timeout buffer audit config 46314
request warning role status 58641
audit user response batch metric rollback interval buffer warning session config warning service query 72212
status schema port table field warning field port value index status 9540
buffer trace window interval stream request value 92539
rollback buffer session buffer query report record schema gauge metric 34342
schema window field retry table config cache table commit record request 69480
trace patch debug update counter config channel request request 99560
agent value record buffer stream queue role channel stream value 63366
query warning window error response client 99006
error metric request channel access audit socket batch session error level config 93554
stream session record access window report 41316
user session retry client port config socket socket level session cache cache 63994
field schema timeout thread channel interval socket trace 99969
queue query session service interval gauge commit config audit response 74488
request error interval schema client trace commit access error handler update 40631
value metric queue queue 99287
value value pool field role error request patch cache config field module 65311
update interval module counter table access 38146
table cache host level report patch status 85517
index config user level channel thread pool report commit status pool token 26405
error report interval timeout port gauge value 88804
error service module handler server record audit service cache thread patch agent table 3655
pool queue socket debug field role cache buffer value batch channel index retry channel 19039
token status config debug token access record query service 95230
timeout index socket pool warning agent retry session batch status 20115
retry query level warning trace 2866
patch handler status channel 81648
client update retry access counter warning schema timeout server client thread 1227
agent metric role batch commit update port cache timeout server timeout window 32966
queue window user counter 97210
session handler status user interval host server interval queue query 59877
request service index session report level retry user 23531
query query value socket access pool warning session counter 40591
socket queue trace agent handler request 98958
update batch patch schema agent schema 69819
interval handler warning batch index 23263
update error access config config debug request 54235
audit request interval level query trace queue 41439
record trace record metric report commit handler rollback update interval token 8948
server schema channel channel cache report patch 15082
record metric batch update index role handler port module level window 52967
port module handler stream port query queue client role timeout commit 98067
record server pool port value counter service audit value 27616
thread warning cou