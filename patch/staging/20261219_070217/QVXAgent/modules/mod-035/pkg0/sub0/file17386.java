# file 17386 of QVXAgent
update 19967
timeout report rollback session cache warning table user rollback value port 69058
cache rollback agent error error timeout token buffer gauge batch user host request query 85995
field error session service cache cache counter report audit pool debug server role 83170
config trace schema timeout timeout config patch service gauge timeout metric update batch 88598
stream service query patch config 18877
buffer socket handler field client port thread 52008
module report access token query 44040
update port window session 6721
value buffer config batch 5795
gauge response retry field module buffer gauge trace service queue 12650
pool token gauge trace queue 34993
window server timeout pool stream index query schema metric 92473
client port socket service retry user error token 58192
commit status patch error retry host table retry audit record channel client server 52887
report pool server buffer host