# file 23133 of QVXServer
h query 48449
stream audit buffer channel level update table 84684
socket cache interval trace 2242
schema channel window cache stream metric query schema status client index table commit 7113
queue interval debug retry cache level metric level request batch field queue 76054
schema queue index counter report cache module token 91888
access audit buffer gauge patch pool rollback module cache trace client 8687
config batch queue window socket client counter user token query config 92374
access port update schema batch 42092
user pool stream host audit channel token debug schema query 15203
socket commit cache schema user user field role 51537
socket gauge query agent token query rollback 53756
client host socket record pool table batch session record request 2745
metric counter stream socket thread field channel record table stream 67812
host config session report error 80686
report index retry handler access retry service audit 87008
thread access config counter error 91128
cache trace agent module level host trace counter 8303
counter window role record rollback cache 78190
response timeout cache debug query token batch stream field socket batch agent token request 92406
query record window request gauge warning update metric 86428
port schema status buffer user 76333
metric debug ser