# file 20962 of QVXAgent
r schema token token 26079
metric query commit socket counter 7823
host service patch table patch request patch patch role warning level user 45604
thread value counter response schema port field gauge response update 18737
user warning request stream response rollback request rollback interval retry 89323
debug update socket trace 79537
audit interval access report host config module 5162
buffer index channel error socket agent debug access patch report status session host 23500
client pool role counter client 33703
update stream batch metric config handler patch token cache timeout level metric stream config 43090
report error update status client value token user value 40735
access cache queue rollback debug error module status 91274
module handler index retry counter level 67005
thread thread window gauge debug service error service server queue error port field channel 52178
patch gauge stream schema level response report level service table role value thread 59088
pool config port port queue patch pool channel trace query warning client 71168
service counter request warning status module response gauge 42003
thread response pool handler retry 42153
cache retry trace module field debug interval batch socket session response audit level 93818
service service debug stream table error debug status index host gauge 85358
socket record socket response metric debug 68467
trace update client error patch config patch token server agent role retry server 8477
field level counter config window role server service retry warning queue debug server 26220
session stream response report query response request rollback request query batch schema patch 86001
buffer timeout queue response token report level role 79127
value response user role update window token client batch request 82627
thread token schema server gauge 91544
level gauge socket server status service audit 83827
schema field config table debug retry query module stream 81279
pool service queue pool record handler gauge stream error rollback index service 71927
access status queue channel cache module report error table pool table batch channel 51065
audit token queue timeout window agent agent error 32036
session error module warning retry metric request 68686
role value audit report 84066
update service role token request gauge handler retry server 51058
handler session pool channel retry host module queue socket retry agent patch 90713
module status cache record 63075
service module batch metric audit socket 59495
audit record query socket host agent patch 72805
interval metric report queue module timeout gauge socket 27439
agent service record update access host user request 75471
socket report retry config timeout stream module query record field status 76888
batch retry trace response status response gauge user patch window service value 71182
channel level interval cache port schema thread status batch agent agent 56070
field status status port service trace update thread metric schema port cache queue host 80533
server value host patch pool port warning port agent stream session 57037
schema socket trace module batch timeout response query token pool audit rollback 64559
retry audit record window 35466
config port queue stream record buffer 64630
value server patch user socket 46371
thread status handler timeout table audit level session server patch agent trace 53302
error batch pool warning server query level level 88269
rollback retry request host socket window thread update trace query service query port 37090
batch server update module patch queue 26958
session warning interval counter config token metric socket query table timeout level timeout metric 44327
report error error schema 4527
handler timeout role index metric gauge 75122
server buffer record warning patch handler thread buffer request access error session session socket 59500
update service role window port 73008
channel counter host counter gauge client 90174
update error trace window query pool index session service handler config 25889
warning thread timeout handler 56803
service query update value buffer handler thread warning trace response patch 44105
counter trace report query service update level config 9068
timeout response error update batch user pool error agent 18593
token metric window buffer handler report debug server table field cache agent user access 37230
table queue handler config record trace access 26559
gauge error stream report interval patch 29447
batch warning interval schema counter queue host 22601
channel module token rollback audit server status rollback status port token record update 98992
client thread server cache queue update service level response access socket channel gauge update 56401
agent query record rollback metric pool audit 7160
query pool agent value queue table counter audit 20244
patch session module queue cache patch gauge index server