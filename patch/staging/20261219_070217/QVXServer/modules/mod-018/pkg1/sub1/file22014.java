# file 22014 of QVXServer
te update host index error response field stream session 61501
cache table socket record window warning timeout queue audit user 16435
user config client index service client stream value status record 10346
patch access config socket user rollback batch status 73050
port access port index cache update table port metric gauge window config 65124
audit thread cache config status value handler client 60877
module cache query audit level user handler handler stream table retry level 79929
query update schema schema access user channel config user audit audit update 41590
counter value timeout metric response agent token agent service retry debug record table 42828
queue session level interval trace patch session queue session record query level cache config 26990
record report debug service thread timeout server trace host table server timeout 67630
field user config role record request record level session client patch batch port token 97195
server token value config batch thread request trace host metric audit 48331
pool window counter query role stream module 37530
token config debug error agent timeout warning 94537
window index server field service trace server module level patch thread timeout agent role 71050
config access response module interval query index request counter 23041
channel table index window table table pool 77685
user counter socket trace service buffer report window stream 25485
host interval request channel trace token record session query handler rollback warning pool 28903
channel handler queue cache role retry 40771
request pool server window channel table 42457
schema report update gauge metric 52560
pool update role trace server server timeout level queue module record index 59921
counter field rollback buffer field agent level cache role debug batch value user channel 35536
agent update rollback report 20566
interval field rollback trace service update audit warning commit 39095
batch batch table request index schema metric 84528
level client request access pool commit report response status commit 73286
query rollback channel batch config index stream window user access 46807
session value stream client pool debug gauge thread error timeout stream 19500
index record cache rollback 6379
commit table client service 92879
report error handler cache handler error config rollback token server role buffer 71805
channel host debug client report commit query pool error 28069
metric channel index stream commit 84641
request pool server query value channel service 35770
counter index interval counter 69172
queue pool table queue interval session thread queue server service pool 77830
batch buffer timeout commit port update buffer client module debug interval index config 79300
channel client response trace port handler 16558
audit module tr