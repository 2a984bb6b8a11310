# file 20925 of QVXServer
le host audit queue config 22016
index socket thread field record role record commit record port table 32495
port patch socket user socket commit status field gauge pool queue cache 27967
cache socket metric commit interval handler socket warning retry module counter query access client 14641
metric stream agent token interval warning table queue query server 17398
socket warning patch commit report window field schema schema cache rollback module 47836
patch update host role level 21242
pool host batch request batch index query 43729
service field module status debug query schema timeout timeout interval level port queue audit 82991
service index schema commit interval queue handler host cache cache user 38537
queue gauge socket timeout batch retry schema 19150
status gauge user error stream role timeout patch user role role queue value window 74543
trace window timeout config level batch role warning role 36124
report report record buffer server update counter window acces