# file 20221 of QVXAgent
tream rollback metric service user handler client report metric queue value 17366
request warning query field stream table buffer update user 36999
role buffer server module 49595
client module timeout handler token module warning buffer timeout token request 25128
query server buffer table thread access module channel 34414
patch level window value service cache timeout agent channel 74964
metric window error config status window metric token host buffer user user 11786
request channel audit agent 53586
thread client batch field error config retry query 6935
index gauge index patch host handler status port server gauge query 86712
commit handler status patch role request timeout 55565
role host status table host buffer session warning rollback batch thread rollback timeout cache 93639
metric batch update level warning queue query warning retry channel 79706
audit gauge service batch retry warning commit metric patch status server pool 4850
batch agent request error module field interval handler host window window 48534
batch rollback schema report debug socket client 55255
buffer record audit trace metric rollback value report gauge 94014
commit server retry report rollback agent 12028
counter access counter access 71154
timeout trace timeout thread query pool socket audit user table client field user request 2534
queue retry port host record rollback stream report status update index window 92844
port window window update config role config token schema 67580
schema rollback window session 84055
record session port rollback channel agent retry token window audit commit batch trace record 91415
gauge pool batch commit 11685
table server trace index module field session cache stream audit service commit trace 67914
thread thread config field report record metric cache cache queue stream value role commit 56438
server record access warning queue metric patch table 74180
module module table level index batch gauge config field table cache access query 55953
port agent debug role response handler host retry report agent warning retry cache 50661
server commit socket config window interval table 808
query metric socket config patch index warning 42230
batch service batch thread server response level user index socket interval rollback config 3337
audit agent module counter client pool config session agent schema service query client config 78880
pool error host request schema role 14265
server session audit index thread audit channel error pool socket 34082
report socket level field update client 97090
warning interval role cache table channel window request interval role buffer queue 81513
index gauge trace rollback handler query index warning trace field 68259
retry thread buffer metric cache audit report update level config 4051
query port counter report host user 780
report buffer schema index service host field 91825
handler commit table metric request timeout error patch 72841
channel batch level schema port gauge 34717
status warning handler report interval index session access status interval query client record cache 75384
host index request access status trace server query record table cache config config queue 60657
role patch record agent user channel query trace counter stream interval 69494
record metric error port socket thread rollback config agent rollback value buffer config 13105
access request debug debug handler warning patch 93607
record index gauge table thread query window 65333
record batch metric level 98333
commit index gauge report schema error patch stream stream index channel rollback queue 36087
pool socket buffer thread queue window role token 38837
socket patch agent field server 57464
request report metric audit audit timeout 186
service user config access buffer value counter module table index module port 13886
warning socket access thread report response response token gauge error update request index 27838
warning buffer service error gauge gauge field update field thread 71613
rollback channel host update stream cache 57524
channel client host error rollback update queue config 40512
value handler access warning port 74500
window index agent socket host window 91622
table service metric retry batch cache stream window 6585
audit stream batch warning counter access role interval index status rollback report request channel 65982
window query stream window 8303
agent token patch token 5130
level response level cache 65535
token query config module gauge channel record schema request config response channel 85542
trace handler error response 44759
field module commit schema access request 23607
debug debug thread metric query 71409
debug update value report record commi