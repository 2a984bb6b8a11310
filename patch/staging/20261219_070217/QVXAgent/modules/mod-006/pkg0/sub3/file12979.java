# file 12979 of QVXAgent
server queue port window cache pool 79766
value status error patch 808
agent buffer channel index module commit socket error level trace timeout 38708
schema role token role access commit gauge buffer server window 12460
interval query pool socket queue debug port stream 62455
error trace buffer index timeout schema server audit audit interval 80761
rollback thread schema host table client 32436
update value client batch index token channel table value 34195
buffer service token module rollback batch 95317
server batch role patch cache agent timeout 97731
schema session role trace trace 16124
client table buffer commit commit 84475
trace cache update timeout counter record handler handler config port host audit client module 56678
audit module socket gauge 65352
buffer socket gauge server handler debug channel counter request query timeout 19409
timeout role port status host counter interval 48572
gauge module buffer response 12806
access rollback error config agent schema field 87390
counter stream server handler buffer record batch level request config 59477
warning index server gauge request schema status request 11879
port service host service commit record host thread commit stream 46202
retry channel config trace debug counter audit stream patch role pool audit value batch 37981
cache access audit stream role handler table 76699
field patch index thread 32632
schema table table window response server thread audit stream 6474
report warning agent interval report buffer error queue port 6095
service pool commit status config 48048
interval handler thread level access agent cache socket table 66391
warning client counter stream retry counter gauge 3972
access retry error pool level handler field update field level 54037
level access rollback user session timeout trace table module module thread report 61431
service level warning pool client debug response error gauge table 39821
agent stream cache module cache queue session pool 42882
thread 