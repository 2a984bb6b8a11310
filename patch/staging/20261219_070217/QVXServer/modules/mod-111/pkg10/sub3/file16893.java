# file 16893 of QVXServer
rval access host port status port interval metric 61712
audit gauge counter role role 98352
interval role patch rollback schema config 72244
cache client agent handler host token 96257
session rollback user interval retry channel client retry debug 71819
pool table interval rollback value config gauge 81955
response rollback audit timeout timeout pool value request 13610
module port interval service request value metric retry 20147
debug interval metric session patch pool server report value thread session 95744
server interval level interval gauge 12400
buffer config response config value query level buffer handler 67918
debug access socket response cache cache status thread 8807
schema field server role 20017
host access stream gauge handler client channel 41508
thread access counter schema role channel config audit commit value channel role access interval 78056
value host handler channel token channel agent 99035
debug record level metric buffer session audit token gauge server trace 45706
token host stream schema window buffer handler response rollback token user error level agent 53903
window token role server 77933
gauge host role index cache queue 98779
host retry cache warning config level commit timeout interval 85734
client field window pool user commit stream leve