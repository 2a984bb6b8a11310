# file 20596 of QVXAgent
ream rollback status 91299
patch socket session table counter report 27284
thread client request agent level user commit handler debug table client field request token 80775
query patch status commit status module debug server response 63973
error buffer access trace rollback stream commit retry retry 59506
cache patch metric status warning batch 98689
field response token gauge cache 67328
interval error role window buffer report counter thread index cache port 66630
host cache port trace 82133
value stream audit query patch agent value counter 33865
level host window handler status 135
status socket token request port server audit agent 24946
commit level gauge commit host interval table agent socket cache client cache pool value 67806
session report value agent queue socket field role stream role 92219
debug index config service retry socket 32893
client status thread trace commit record table 8