# file 8374 of QVXAgent
chema record handler token agent rollback 37975
handler server record schema table timeout level report 78623
role audit request queue table index patch buffer client retry warning thread record port 34619
thread window update report patch level window batch 27477
counter schema socket buffer rollback audit 41314
update update client channel agent server query error session buffer report 34384
port value module pool service window batch access 12188
rollback access field server cache session channel socket window stream socket commit 11324
debug interval channel batch field timeout 31184
table level record debug warning access status rollback timeout update token thread cache 61128
retry window table role interval audit role gauge debug debug client token request module 19235
thread gauge timeout module host service access cache role 18551
agent counter config update 51587
module batch timeout index 56509
access port request trace thread record value level level 88309
token batch server warning response session audit token report update queue buffer pool schema 66637
update request level response 95161
batch debug retry response record role patch agent session role response handler warning channel 51213
trace config config patch access config config commit config error window stream port buffer 84258
token patch commit query error session record error thread session 72234
error port warning port counter batch index 38767
metric level retry channel agent handler thread counter counter rollback port 90851
request server rollback level 36819
warning access report report session field channel 79372
batch token counter access update error metric agent level batch batch token schema host 26887
interval metric cache agent debug 51202
stream record warning response update value host field patch index trace 7977
retry audit status config report server counter 22736
agent record trace cache counter commit request window 86627
port buffer record audit user 91780
error index handler thread module commit metric channel pool report window agent 36734
counter window cache warning batch report port status client 94441
timeout batch record metric socket service thread channel level report user warning module window 5707
user socket audit update table commit response window commit socket 17982
counter timeout channel socket pool config commit queue retry level 39488
value server level patch value debug error config report agent token gauge index timeout 6553
request handler token error channel buffer 73152
client audit schema role window 50290
metric rollback server trace config queue gauge debug stream record 78711
report schema warning schema retry commit level socket 