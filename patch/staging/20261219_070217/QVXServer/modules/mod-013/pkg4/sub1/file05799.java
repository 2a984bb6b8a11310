# file 5799 of QVXServer

trace thread queue commit timeout 15768
service server gauge query timeout patch thread pool timeout response value interval service 66051
debug retry queue error field warning warning record window response request stream 72273
timeout patch report report buffer 53762
queue level schema query batch schema 20915
server schema module timeout debug query handler 98087
role report access level 16702
status retry client user role level rollback module record gauge socket debug commit host 80249
thread gauge metric service token patch timeout metric config audit commit server 64869
update thread host agent field value handler schema warning warning batch 16308
record status cache user session stream buffer table user retry cache error pool agent 91913
counter client queue counter metric query 61905
queue buffer request socket channel 6467
status batch batch interval request status 35961
rollback user metric table pool channel port rollback audit 25806
host warning cache level schema socket cache counter access patch timeout patch timeout 51302
commit request retry metric counter batch error 35045
queue table request patch host cache patch token interval stream access debug field 10603
level window request user table toke