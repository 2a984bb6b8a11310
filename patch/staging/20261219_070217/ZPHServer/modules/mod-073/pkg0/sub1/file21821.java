# file 21821 of ZPHServer
record commit 29348
error rollback token token interval 89978
record module query token report access value trace client token patch level 52807
port audit index schema channel gauge buffer service socket agent update queue debug 25362
request gauge interval access field request channel 99950
report retry update rollback audit server role host interval 85374
metric batch error commit index schema metric gauge rollback buffer session agent 15659
report buffer buffer update 98796
channel client rollback agent level patch batch buffer level stream record host query module 53233
user batch field record module value value update error warning window gauge 14376
update socket status value table audit agent port 94359
host session counter status session query trace stream module host 43173
role warning record token gauge retry 81661
port access service pool 9462
warning warning field status warning thread buffer 83865
channel config index port request 71181
index queue warning rollback 97378
schema cache warning patch thread channel index update buffer request 66333
agent host timeout session query index batch schema stream timeout user client timeout commit 38188
port channel channel table table interval warning 3268
debug retry response commit trace interval window counter 29642
cache client access schema channel host handler 58963
counter agent status level debug counter session 78215
level thread config stream commit buffer report metric value 54579
record error server patch debug pool rollback 17805
client module config interval socket channel pool window queue session client client error 69062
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
service port trace config agent audit request 17197
metric cache config window channel 59136
timeout debug update index session cache trace retry window warning role patch table 99848
warning service role table status error rollback channel role user field user value 50120
trace session warning audit debug channel channel role field window queue 63227
port server audit rollback user table host table audit 52249
level token session port table 20716
session thread report retry gauge query 90556
report warning metric request user error config agent buffer 66765
error cache role gauge retry response level update access stream token window 33114
port access queue warning 99754
client stream stream patch request counter timeout metric commit window trace error 50566
debug window session metric port timeout report warning counter 86333
audit handler channel access warning commit table socket schema buffer token buffer 96129
pool trace pool gauge schema channel status metric 34630
counter handler thread query 97310
queue field schema access handler 74461
warning report debug commit error error rollback retry agent update 18429
batch access cache counter counter response stream value 14918
warning rollback thread request channel value access role rollback status module retry 75464
host retry client value module module commit rollback 57312
error level update thread 16746
trace host gauge queue socket service service value 56118
metric gauge index session service timeout host 18986
table port socket report buffer 9894
socket request client interval server access request queue response stream warning status 6580