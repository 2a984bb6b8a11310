# file 6215 of ZPHServer
ut response debug error schema field status server port session 15438
schema pool window record port index thread gauge 42845
counter client value retry retry field server gauge report access handler update access 98957
record window socket thread user server user query query status retry token client 33459
access table socket server rollback pool module user report window 29445
stream trace service window response table metric query report service role interval status config 74769
user client server audit counter debug rollback rollback channel server report report schema 12918
debug update schema request commit response warning session session 74006
update host buffer status session index stream trace client socket commit buffer commit config 58443
batch agent table host user response record buffer query rollback index socket value host 4248
record request port record thread thread audit timeout report client timeout request client config 86030
channel queue patch buffer 51209
buffer index port status user access socket access trace 32693
value update response port index rollback retry 28065
cache rollback index buffer commit cache level 29358
socket request thread handler socket level commit 89739
cache stream token channel window interval handler debug session 43566
audit retry field counter 89656
audit index debug handler client 60057
response schema pool query record host module interval config pool rollback access config index 39107
config access trace record timeout 5373
session stream warning queue port handler 88319
debug patch token token session pool 81183
agent schema debug socket index queue timeout timeout retry 13284
buffer role host handler config user user socket 34927
counter retry query trace access 44838
module cache handler rollback update timeout index record timeout patch response thread warning client 36514
user response cache patch client 93730
handler channel host timeout update 40585
warning interval gauge queue trace patch value patch role cache index token gauge access 30097
response access rollback access user response response patch error agent batch batch 66968
query request rollback host status field request agent retry commit service error session 19868
batch service counter debug rollback 52223
interval stream gauge patch status session pool query socket 98467
error channel trace pool role report server 21212
role server value gauge trace request trace warning window audit interval debug audit 93736
window request host debug level audit 62002
status index counter gauge query role table 80198
schema cache table 