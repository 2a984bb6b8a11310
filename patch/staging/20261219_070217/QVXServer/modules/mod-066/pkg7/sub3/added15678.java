# file 15678 of QVXServer
esponse 46511
buffer client agent window status 32678
port pool batch index report patch config 7223
timeout session audit handler handler interval table role client error window 60224
request request thread buffer update session level server commit buffer access 54859
error cache batch access metric status handler metric cache cache client response role 31115
channel host schema token update channel commit batch buffer commit field schema 68578
response index client stream rollback 83272
query trace pool patch access queue level handler server thread window retry warning queue 59526
thread request interval config port status 83719
agent metric module host user index server role queue role socket config module 69823
query pool rollback agent window schema status commit thread metric value status 24510
role session trace timeout level batch 94478
update batch cache channel commit patch access stream query buffer 92719
thread retry audit interval role 1638
retry service schema host counter query buffer response batch interval agent 10520
field batch service metric error index record client thread token counter port cache interval 9017
thread user pool client config channel patch table 66490
level host retry gauge port host stream agent retry agent index config report 57839
batch table config field query channel config module rollback patch pool handler 9016
channel value interval server service batch client rollback report status 64154
report agent trace table record value status warning host interval module channel 6232
request window rol