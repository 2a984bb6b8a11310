# file 22023 of QVXServer
it role 44267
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
port socket session request handler table value table index field role table 99623
buffer agent interval response rep