# file 17091 of QVXServer
atus level error buffer access report response socket record query record window 55060
schema thread gauge retry interval commit audit rollback interval interval update 23279
interval cache batch warning record client token 77824
thread metric status agent server thread schema host agent query access request queue 47858
request level gauge audit 96505
stream host agent handler cache 94530
patch agent interval record update queue 72595
config value index report service socket report trace window gauge patch 3363
client report port commit update config buffer patch role debug handler agent 54526
response role report queue commit module update trace 90571
schema token retry record service handler socket index interval query schema table role 32706
warning service module response session request 27787
patch user client query request token queue client host 17893
timeout channel index socket 20313
debug channel window timeout query commit module role token 39110
window request queue trace field query stream commit patch client debug batch retry query 35076
retry rollback request level session 14036
role batch session handler socket window 93990
session response metric value index 96715
module buffer host stream stream server counter stream channel request 63851
service cache metric response record error stream debug 82638
schema record debug response query status patch user user host thread 57385
response socket role service schema warning rollback pool 44513
value user record patch session value client 21241
value buffer handler index batch access interval user table cache session timeout gauge module 34357
server access agent report value audit access index config channel access warning client 74292
level role interval debug cache trace host client window value client port server service 32649
user response client record user status record debug user window gauge 372
update token queue error patch host schema status record rollback module 63071
server schema server stream schema 8975
socket status patch retry queue pool user gauge port value timeout client response 81598
server interval server queue status module module user error field module 58659
service channel error cache agent commit 71660
query host rollback retry update record error channel query table module retry window server 84836
request batch access patch 49429
buffer queue session thread thread counter cache queue buffer 32090
host window stream access update interval window host debug 27468
interval level interval service metric update port handler client module 56682
buffer trace queue cache 97153
report table debug agent update rollback pool module status index token 40601
queue level response stream 91159
schema module token error status timeout status agent config field window stream 22527
batch level batch thread access cache channel interval interval queue index cache 94742
record role batch gauge request handler warning host agent 72243
stream gauge queue user index buffer rollback report timeout debug config gauge 43726
socket window config status level field module retry 32654
level update port rollback access table query window index cache audit queue 73474
interval warning cache record record socket value value update 81098
role record socket response audit report 81679
socket debug cache record status error 7804
patch rollback thread agent rol