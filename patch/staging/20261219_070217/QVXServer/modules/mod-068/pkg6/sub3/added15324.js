# file 15324 of QVXServer
ession config table field trace schema role cache service rollback 14968
channel metric commit token access 43272
update value channel client rollback config patch level update batch rollback commit 13504
window value role agent error 11648
config queue user module access config 739
cache socket value error buffer access token host batch queue record record counter record 72685
error timeout retry schema 71368
session module stream debug audit value response retry warning 81452
audit commit batch socket query window socket level port debug error session 78044
agent thread value window token role service timeout access user session channel error 95020
request server token thread port port cache channel debug trace gauge 18955
report role query level buffer 53534
config service report handler 46545
request channel session trace schema queue warning client module 16486
query schema window table agent client debug timeout buffer token handler module counter 81835
metric channel handler thread port debug index retry error error error channel audit role 44267
agent config queue patch timeout queue record request debug audit warning response queue 33831
server thread request pool status pool report report config 81209
patch update debug status window report host stream token interval report module query 54802
queue session role batch config interval commit commit record 46742
handler level debug value batch host gauge trace interval counter commit 38316
socket level client retry table response pool thread buffer token 50205
gauge port patch level thread thread pool table commit 37663
commit client response error field host counter request thread 39604
queue level module retry field metric thread stream channel 69008
pool trace token role server status server cache retry index port query 61578
warning agent window metric server update update metric session level agent config response 81072
counter field status thread rollback report session value response access channel debug schema 40677
gauge commit gauge metric index value access gauge socket report response access 49816
config queue response role update server commit 81462
timeout cache report level report token rollback agent update index 6305
trace warning token config table 43928
queue field window gauge report timeout retry patch config timeout access 61682
thread interval request handler cache session cache trace pool socket query report 28853
agent level update client client rollback request status module status thread schema token trace 14034
schema commit timeout table record patch service service level buffer retry response update index 42203
channel gauge query index 89149
thread table level server queue retry error client interval record update table session 22007
user access value field rollback field audit gauge timeout audit level channel 12938
query token counter server record host user channel field patch 28646
user session service table token rollback pool token access cache counter update host debug 50083
agent buffer cache timeout index module host window warning 65325
module value retry buffer pool audit 15645
window port window warning buffer 38965
pool thread service session buffer 97063
server update level table socket client table report 19443
window field value stream trace host role field field gauge warning buffer server 36767
field timeout window host thread response socket access window config gauge 89567
channel request debug client record schema window interval query status retry agent report 96658
trace module role batch gauge cache cache session query table 63743
response agent thread status record channel error audit access counter 78957
port socket session request han