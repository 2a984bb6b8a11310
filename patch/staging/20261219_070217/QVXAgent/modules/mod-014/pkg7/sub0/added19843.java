# file 19843 of QVXAgent
che window metric warning user session role access 83924
level counter report server 36570
host stream handler trace 39025
commit server query commit pool module agent client interval field report 57204
timeout update role window batch report field 2997
pool response error audit token 1456
audit stream user status user channel request session metric cache 32612
pool module module handler agent channel timeout pool agent window agent 74840
commit stream access host user commit client cache audit schema query table 92143
metric error host level agent request value level host debug port port 94628
thread response channel access stream 74391
queue index query rollback timeout 39726
patch status port session level 28613
warning counter port record batch index channel retry role index retry user 20069
service status metric socket 76467
server host query host cache value query query buffer report error status response 81642
query token pool buffer queue rollback access rollback status warning metric value patch session 67269
stream status field error update request rollback retry channel pool gauge batch handler counter 97408
session record timeout token trace 61313
thread config thread table window response audit port 45628
level table update commit patch cache access stream channel socket record module counter 44857
server field thread server session session trace 56743
channel request commit error pool schema timeout client user 87581
audit commit channel rollback pool server 8659
patch schema rec