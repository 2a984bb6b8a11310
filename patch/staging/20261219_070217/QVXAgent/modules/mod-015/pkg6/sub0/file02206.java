# file 2206 of QVXAgent
pool warning interval request status metric batch buffer 84369
request index client error cache role field buffer access stream module counter 7387
record level error debug schema server record response 88430
server field host report 38772
agent table debug value host user handler queue value agent patch 97772
counter index status update update socket error report user role client stream 71275
service buffer host rollback config session buffer record buffer module metric config 72802
module table cache config 71967
level query channel config pool 7108
timeout debug buffer query interval 69441
token debug batch channel timeout thread user stream 28933
debug query commit retry channel client pool debug field thread 82338
host index rollback cache request error error error field 65107
commit metric host service batch channel update host patch socket config retry 48258
access index retry commit level metric agent gauge query socket update 92804
user stream server queue request buffer service interval query rollback 38324
value query window queue counter debug query 33252
role index host audit value pool session service cache buffer handler