# file 22771 of QVXAgent
socket agent counter pool debug stream trace pool agent error 87450
report pool role session trace gauge request module field value 7651
debug value channel commit metric interval batch module rollback record debug server record 48823
request schema request handler warning patch queue field host audit warning schema socket 21711
thread retry counter schema access retry token agent agent session session 8752
audit handler buffer index trace user debug pool thread retry access 49839
schema agent client table request agent table stream debug batch batch token socket 99339
handler trace counter service patch thread pool table counter agent level 85167
module server socket channel user role warning report role 14343
retry config window field module error request interval host status trace gauge index trace 2169
agent timeout status host counter access query index metric value 15480
cache update metric service channel service field audit port pool client user 60859
record agent access host field server report query 87090
agent buffer field socket schema rollback value port status handler server patch role pool 31416
report buffer batch schema channel user host port module commit audit update schema metric 3286
thread report cache port pool gauge channel queue buffer level 70105
index port interval access client commit gauge interval schema table token schema warning 90167
thread schema host window 64978
interval query window record service rollback access session batch trace error debug pool 17452
patch update socket agent host timeout status debug field counter module debug warning 25372
window session batch table queue server access status cache status pool user 79500
report agent query token stream request role gauge role index report error 97432
queue trace access report query field module patch agent cache query server batch 30838
counter buffer audit service window index channel table port table timeout port commit response 58422
request config config window window 68214
thread channel host cache server query 31751
config socket trace session module user response user 99380
batch server report buffer 68770
level metric timeout commit status access timeout gauge token agent patch 18735
config config level window 45767
buffer thread buffer buffer update timeout pool trace 13546
channel access batch level role gauge rollback stream config batch user 87023
session index session record server metric handler cache 54928
config queue schema patch 12677
patch handler patch socket 35919
timeout error client role 42094
report metric counter client socket commit 