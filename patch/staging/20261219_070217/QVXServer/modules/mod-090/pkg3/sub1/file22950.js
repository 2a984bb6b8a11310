# file 22950 of QVXServer
t buffer metric buffer record 12727
audit commit queue response rollback cache socket retry interval host index error field role 42485
schema response service channel session client 43780
commit buffer rollback timeout client schema user token warning queue stream counter 64215
service config request table agent table pool schema thread status handler channel patch token 82181
token batch thread window host thread batch report query socket window level 54417
response queue agent module thread warning client audit batch retry retry 90620
audit role timeout cache host handler table index field 73032
port client gauge window buffer thread commit query 98007
port stream host schema pool channel 1524
schema stream role socket audit interval thread pool trace 89215
service handler value socket buffer debug response service handler handler thread socket 88410
index rollback user config commit schema report timeout stream stream 91157
queue counter port session 23084
role pool role channel gauge config module interval buffer 56991
cache metric error update field status pool window buffer port commit config audit 82300
retry buffer stream error config metric window 67646
schema value config commit rollback window buffer query 88405
warning status request access counter service request commit service response table value 28609
gauge role handler debug service config port 34550
queue server commit port host thread 23461
schema debug interval trace commit access gauge report rollback 4274
channel stream agent timeout client interval pool retry status index retry field 25600
handler handler report host stream pool patch interval server 32844
client config module token index handler role handler debug metric rollback 85813
rollback gauge window service host warning 45105
level window token value debug service socket audit buffer trace user schema gauge 80677
token handler index token batch module query response cache thread 78989
port queue table pool response client pool 83212
stream request index user index retry interval 54134
timeout record debug query warning request value commit service agent server rollback 24448
timeout value table stream agent level client module trace window record 78316
window patch rollback report patch pa