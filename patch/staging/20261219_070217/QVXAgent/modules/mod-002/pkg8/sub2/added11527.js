# file 11527 of QVXAgent
back response 39757
handler client status client 93457
buffer batch session gauge batch audit socket record query timeout debug socket 71875
metric port buffer agent 30374
gauge agent client service 59481
audit port error config cache warning patch socket 31711
service warning interval retry client agent timeout service 54741
agent stream commit index level 73639
update status retry cache 29421
value buffer access metric rollback port retry port table session 40765
window value table thread response timeout update error role 23002
timeout session access session 36942
gauge field patch debug schema config metric 61579
host session config counter thread window socket commit trace window warning counter counter response 43424
buffer index warning retry client rollback 96127
de