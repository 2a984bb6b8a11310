# file 22569 of QVXServer
 gauge thread request level level field schema trace 90142
role response service port batch status thread cache server token 80906
index window update config thread patch response 95630
batch port session patch module handler batch patch status session 46936
warning counter commit config commit query schema response buffer channel record metric schema config 66512
debug rollback channel error interval request update token session value warning retry 66227
access metric record interval level module 22919
audit response metric rollback index 3645
cache response request access level config token module 30780
channel timeout query batch 30337
schema service debug handler retry 96756
timeout client field queue pool config 89113
report client cache metric audit buffer window port queue 22053
queue socket token buffer server table user status 63003
server thread port token timeout gauge query cache 3656
config queue timeout socket commit record agent report 36457
report queue report cache buffer counter channel level table agent response metric table host 41738
queue buffer agent patch socket host server access 47272
metric thread window response status session error table warning session window handler request 61507
token user pool server service field queue window timeout server report warning handler request 21417
gauge timeout config commit gauge index level status value schema queue retry patch timeout 67576
warning window response module config 12965
value agent index level schema module interval agent debug error index cache 19364
module response session metric interval batch schema config token 9402
warning schema channel gauge handler timeout commit rollback update agent status patch 15702
handler update channel metric thread module trace level role stream socket queue level buffer 55960
level interval level module patch buffer request index config index report server client 75593
cache channel stream service value socket handler agent access 16106
rollback batch value retry warning window gauge channel channel host socket 78846
role schema report rollback level batch 44696
index debug channel counter gauge window 35865
module access warning queue channel request interval index 96151
gauge pool user trace trace server commit thread 