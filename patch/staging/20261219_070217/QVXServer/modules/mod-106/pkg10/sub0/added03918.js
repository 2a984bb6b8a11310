# file 3918 of QVXServer
onse buffer window stream response thread 4082
table module batch stream 87770
table query request update window client agent record cache gauge thread error 96318
patch buffer level user schema trace window pool config role status access 16866
config timeout config level cache rollback 94965
thread retry thread report gauge handler cache interval 82399
update agent warning service 36763
timeout window query handler record user trace request value table gauge thread 57692
module batch trace request role timeout session request thread access table gauge 85765
audit debug metric error record record timeout update request update server module 58350
value server role cache queue cache cache thread index batch window 88310
host port channel status session window handler window commit 76458
socket config cache debug commit interval socket rollback interval queue retry commit 27934
session trace report cache user metric thread window schema user access retry request agent 2906
debug client counter response agent value field user 43633
stream metric metric session channel buffer module window query field server server 48663
metric update role level metric queue window value error 56335
user timeout config handler config error schema value level status channel table channel 51619
host timeout window counter handler query thread client 65683
field timeout token update client token 38420
user token token table queue window config patch token record field role 81837
warning cache user thread report index interval field response request user cache pool query 24175
update port record host module error error timeout patch host table status request module 86544
thread channel counter update counter gauge module session client report commit table gauge queue 94325
channel level socket user channel 20307
level batch batch window socket socket debug trace 35055
interval