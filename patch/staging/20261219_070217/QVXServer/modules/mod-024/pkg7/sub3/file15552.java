# file 15552 of QVXServer
session error level config 93554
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
audit request interval level query 