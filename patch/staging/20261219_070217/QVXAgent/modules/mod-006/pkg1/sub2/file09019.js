# file 9019 of QVXAgent
ponse 1722
request record level patch schema interval 99984
metric field request warning record update level user table rollback pool agent 85102
error response index query status socket level 79024
cache token index service 94147
token socket table server buffer timeout config cache module metric value audit handler 59970
gauge user commit cache server commit query stream metric value 39695
pool agent role rollback service response schema update response timeout handler handler level cache 86017
handler table gauge request host value 46893
retry index warning server 93181
level access batch channel queue timeout warning buffer 22151
rollback client table agent client stream 50468
table cache access timeout server token host retry token port server window client 18140
batch queue query response request cache query level client metric socket buffer batch 87426
client error value update warning report debug query 23575
counter audit debug value handler metric 56141
level interval interval client query client buffer 28925
pool channel config handler update window update warning query thread level retry stream thread 53013
update host queue server token rollback patch debug user warning 18177
access thread metric table 83816
batch retry update retry schema window queue query user access request error 14860
debug warning response counter trace 75033
handler cache patch session warning report queue warning error session 18696
update query warning record table client config pool trace index 42694
stream retry module query error thread agent session 54057
buffer agent query schema thread table config 53853
channel record record field index access retry socket 77707
module config client module 15798
status table commit port config queue module error 38256
queue batch value timeout batch config service counter 3963
handler trace error batch level buffer trace user gauge 41123
retry interval warning commit cache gauge error buffer trace query client config patch access 3549
response query batch table window queue handler audit counter 169
user thread query table port update metric 78859
server client metric status retry level stream server window interval 61705
session user retry session error role cache pool session access 21546
record buffer stream error socket port debug queue buffer host response 21377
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
retry handler token cache port value