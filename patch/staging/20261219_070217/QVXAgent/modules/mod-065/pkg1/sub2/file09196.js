# file 9196 of QVXAgent
el field session query service token handler buffer metric 67163
port buffer cache audit 30355
audit batch response token stream agent buffer user queue 43173
stream error counter level commit queue channel 12618
schema trace status status table client server update retry report session response channel queue 93660
retry request update config agent queue config request token role 19970
session level rollback agent patch client table batch trace host access 31572
session batch debug handler 5780
rollback interval session role thread response window trace patch 55890
role server schema cache response server host interval error schema response warning rollback 77504
patch patch record buffer agent interval warning 60254
role config window client interval metric stream debug interval response 35036
thread update window response interval schema 75243
agent commit level warning client gauge patch table interval rollback error stream queue 38361
access window user gauge client status 73880
buffer handler report host queue trace gauge debug port 10799
socket commit trace token schema query stream handler 28066
pool queue user window token port update stream service user schema 24181
client window update metric 24820
interval query access rollback gauge service interval response table agent 48015
warning status index cache trace agent batch audit patch audit field update 90014
metric response metric retry pool pool user record port channel gauge query service socket 13871
status table socket thread table field stream buffer 9771
handler debug thread metric service 27514
cache window patch debug 26196
query module audit role field gauge token 17642
commit rollback debug schema level token host timeout interval record commit 29348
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
token request module client counter pool buffer channel handler audit handler respons