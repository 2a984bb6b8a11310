# file 16613 of ZPHServer
 client client error 69062
agent channel config channel buffer report rollback access user report 68253
table window request rollback token field host client timeout update audit client module 78065
window commit status channel table patch report stream 28386
channel agent user request 56654
module interval value level gauge channel pool socket 12523
query report user service rollback table schema session access request session stream channel 7405
schema service value index gauge queue 85836
host service window trace 64268
index port host buffer user config trace debug timeout token pool warning level 81087
host user batch port response role batch value level status batch host pool port 63917
index socket host role pool patch pool 5617
user audit queue config update batch commit debug stream service session 81456
table interval cache request queue field session host user 70097
retry config status port window session level module field thread batch debug query commit 60056
token rollback stream status queue table rollback schema 54414
field level window field report gauge update table 71478
user status retry interval commit schema request channel metric status 78232
rollback server role level debug 59763
session pool socket host level interval 22426
stream port warning handler 92410
trace schema role port service stream schema update value queue field timeout audit value 18961
port stream metric gauge value rollback commit access window agent module response index table 32973
interval value index port table 70950
field service socket agent error error commit record 63015
channel session session role index role field 28003
retry server agent audit schema query queue status field debug request 28043
token request module client counter pool buffer channel handler audit handler response 32219
session module config timeout module agent warning role pool counter 48264
role report trace metric debug 55556
trace patch patch user cache 92381
gauge field session handler session counter port 23752
agent counter query port query gauge 70126
response audit trace status config batch 6492
service port trace config agent audit