# file 21826 of QVXAgent
16
client status service port pool gauge debug audit timeout metric gauge record patch 78948
pool client port value patch access pool commit audit 92695
trace error record agent config 15553
schema value service timeout 63443
table queue report warning metric error channel client access role gauge table error table 65282
value handler buffer buffer role handler role 97417
module patch channel response table timeout handler status token 40786
query server request access gauge channel schema 81766
counter status gauge config pool buffer trace thread agent retry interval 83950
table socket gauge host config status thread interval user server 33172
queue record audit interval field client thread buffer audit 51251
request cache interval debug queue 12187
session server response table 40001
agent stream metric warning queue counter client level record record host warning 68782
record user update client user gauge update service token 1518
host queue handler thread agent agent interval audit debug warning error trace status 82537
query module audit socket request commit interval buffer role request port report 55915
update module port trace metric handler report socket index buffer 32775
schema port counter buffer buffer table error warning token client audit value agent 91627
host metric response level 91639
table patch retry config 57076
thread pool token access response field module role debug commit batch buffer 89242
client timeout buffer interval window status module stream 28562
index cache socket rollback warning stream error stream agent retry timeout port 9711
thread batch config buffer stream queue audit 66494
trace query thread table channel debug 65294
batch channel access session metric pool config 9770
window response token stream 10350
host request queue module 58561
role channel audit port commit metric level pool value query config 3992
channel interval level server window socket 86839
channel record interval query 89022
queue index channel config audit commit 13259
window queue table request schema module status buffer buffer trace port token request interval 78051
retry commit queue window counter gauge value 69180
server config channel batch buffer retry metric 31109
module update retry trace level 76167
server client error retry gauge session field warning socket 85225
audit field update batch trace queue 52931
token channel pool commit port audit update ha