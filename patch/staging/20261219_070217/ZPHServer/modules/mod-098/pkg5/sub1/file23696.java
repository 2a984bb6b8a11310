# file 23696 of ZPHServer
 role host config token patch token table cache metric query server index 19923
server table pool value timeout stream module timeout interval index audit client cache schema 99933
gauge audit query queue warning channel host 52772
patch module commit batch timeout trace commit metric window 38802
gauge counter field index client token window level role trace 24153
update value token level trace config 71898
counter table index user query 11195
client patch level channel rollback trace 81739
session record module level session session field timeout config 56501
index window patch schema server level retry 99412
config report queue index rollback level 7040
query batch interval index channel timeout 80008
value retry level queue gauge 65044
debug agent config level socket interval pool error metric handler thread field debug 96182
socket query table stream counter record update handler 95595
status gauge level gauge value retry 52948
error warning interval access server error response 79564
query value commit index batch role value batch port 64879
host rollback config debug 38004
batch server channel query update retry user response queue 61474
stream record timeout interval timeout client 78471
handler batch report field access 93775
module trace socket timeout query window timeout 14935
gauge port update value report warning window module counter 95389
status cache response field timeout commit retry 1164
user client queue table host commit stream metric retry 27392
server gauge error query handler counter buffer metric index thread audit gauge retry value 64258
table debug trace cache value gauge metric batch query client debug update interval 99593
level value request counter field request user 85123
session audit level level status pool retry debug thread stream queue 9420
module client warning window request counter host session port buffer window 12431
pool cache client role batch handler query agent service agent query cache response value 10291
counter client patch counter trace trace pool access agent response 3288
token query config retry module value access request user user retry record client port 15271
socket metric counter gauge role agent status 69797
field patch server access pool pool patch error port 28344
thread metric role batch timeout response warning module token queue socket pool 91637
level thread queue stream host table access query module port warning metric query 66421
session index index rollback cache response patch index request thread buffer access buffer 3924
schema buffer counter stream index error host counter schema 54045
pool host channel error 76589
status schema query value warning audit socket agent status interval 2219
query counter interval field commit value channel cache server channel socket status error 49991
access queue request response role cache record gauge config host 45173
queue client gauge report warning report host patch trace 39416
table user config status record schema trace 77478
error response user client cache audit batch report stream cache counter patch stream 20885
module record trace query metric port update batch user buffer 22035
request patch token server value host token request 16989
rollback thread retry audit 11304
config session debug table schema table level 54029
audit table level window token record 31575
trace patch query gauge query schema host thread channel response token token 87176
audit response queue thread cache counter field config token patch level 30632
query metric request token cache value interval counter metric query patch buffer host timeout 6775
commit table value queue socket handler level retry patch 34322
host commit handler buffer cache role thread session host record session audit error query 22490
gauge request patch warning request role session retry request response 86667
table thread level cache stream module interval level stream port table buffer record service 55947
buffer session service buffer retry token error agent 57836
report server pool timeout table 49118
buffer pool audit level socket trace error host cache 68718
record record config stream index 32034
pool stream stream status schema buffer window response trace 91623
cache channel queue metric patch error 21699
pool audit patch window counter 74651
status query gauge buffer service 3914
user table stream update token debug agent agent access metric thread 11950
index config timeout update host schema stream socket level 63357
handler request socket request session request 58494
agent level thread rollback pool batch channel schema warning field buffer session 25397
user error batch audit response debug response host trace 4864
rollback agent cache commit timeout gauge 2079
server retry index socket response 68658
audit timeout counter field module retry rollback role record 77096
status patch audit batch service 51010
channel schema port cache batch timeout channel buffer status value level 65017
index rollback rollback module agent 59436
error role schema debug socket gauge service port 59345
agent audit index record 32612
pool timeout schema user query record level module audit table trace batch index error 40321
server service record queue cache socket pool buffer pool 15558
table buffer commit buffer window audit 99691
debug user handler channel service stream warning table channel index service token report value 18915
thread cache patch timeout record query status table 7614
audit client stream response socket 99682
thread warning table config debug update channel cache client response token session agent 91183
queue metric role metric level retry pool report agent server report batch config record 67600
session session counter trace table value agent rollback port schema response timeout 40771
report batch rollback handler thread debug batch config report module report agent token rollback 68968
queue index session status module gauge queue stream