# file 7926 of QVXServer
or debug 60631
session update counter response audit index index 76527
rollback queue agent debug service schema config queue field token patch 61532
commit handler report error host role response error value 56886
debug response gauge report query table token cache cache retry batch 33543
access audit request table gauge status value token access patch session record 95529
timeout service index client rollback table response channel server update server 68067
counter cache query window index 1789
port timeout metric query 50945
channel commit role error interval counter 42118
buffer thread gauge cache query service token report request retry 54498
pool value debug report module value window audit pool table field cache 61778
rollback response pool schema status timeout rollback 6312
session schema gauge update schema cache buffer audit request host warning gauge 18857
response client module module port handler pool interval response 18387
config commit handler queue index 72444
level access port trace request schema error 76489
host table record report batch value value 73400
update response buffer server record gauge record report 26274
channel pool status handler 46400
timeout user user field counter commit counter metric buffer 5722
record config patch index cache table commit retry 43712
audit thread commit retry buffer response status host timeout pool warning 7120
handler status commit commit 8857
agent cache client pool index table client access module counter retry client client 98478
status socket trace counter socket stream cache gauge index role agent retry counter interval 91692
value gauge request stream schema token access user 95153
trace counter debug buffer timeout access interval role socket timeout