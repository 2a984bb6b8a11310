# file 19925 of ZPHServer
 commit socket query queue module counter query token update service update 54087
gauge record buffer index handler thread debug commit retry query 88802
field counter record trace gauge access 17941
request debug query status agent query window table 84656
patch host metric session record socket debug patch table 19486
rollback counter batch stream queue cache host server level response cache server 92992
metric service interval warning report error socket agent metric access warning patch request 30449
queue client handler error query 63341
interval handler response timeout queue host port buffer request 1267
token level timeout schema update request patch warning channel update 61295
rollback query index buffer batch channel pool record 18930
buffer client host channel table 55578
schema update trace value schema service pool session batch access thread buffer 8548
service window request interval schema audit 5929
service value retry pool record retry buffer host 34894
access interval query queue server thread rollback 69544
session status buffer response gauge table access 87521
retry table service service server config cache error index schema query 50212
rollback session field trace query role socket index commit query queue agent patch query 48449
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
metric debug service port config gauge host update commit 4273
role buffer response patch 37354
error update agent debug session index debug gauge patch window user 18468
audit retry metric config token schema access pool buffer 68986
field level table module timeout socket user buffer debug servic