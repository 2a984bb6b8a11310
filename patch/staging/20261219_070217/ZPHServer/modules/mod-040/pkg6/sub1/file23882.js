# file 23882 of ZPHServer
metric warning value agent metric host thread server error host role 6010
patch pool queue index user rollback port batch error socket trace 8431
handler window level access interval interval 73233
schema cache port status host batch window user access 38261
stream retry audit channel patch 59480
token record channel level config table host token 20553
retry index value timeout audit error value channel module thread index request 29441
agent socket status rollback rollback query buffer session role value table 27069
table counter audit retry warning level user server error client value 88147
host window cache pool rollback update 19170
queue buffer field service token pool access counter 34245
session report server schema socket value index agent record window report batch retry schema 3653
agent report pool level server commit warning port value cache gauge response batch interval 62049
user channel channel schema server 99574
timeout update debug index field 8930
index token config window patch 45734
session cache update channel response batch update user timeout client cache session 98326
metric update commit commit host response pool pool table config audit table retry user 71122
value socket window status 17611
gauge host module warning field service gauge update access service 11379
user timeout field module module 12055
user socket query client socket value field client 77024
user thread schema trace request client record service 38999
report token gauge level audit timeout agent 27277
thread patch user warning trace response schema cache status 81179
module error response audit role cache status client server interval role commit channel handler 27848
batch response session audit index handler report 11859
user agent trace cache config patch cache 82744
query response record retry 54507
metric commit buffer warning retry token request thread 8066
request status update pool batch audit user trace counter timeout index gauge 71295
interval record patch port socket 71061
token module commit metric level queue host error status field warning 73129
warning metric audit rollback host request report rollback commit stream error 35515
debug cache warning module buffer metric audit pool interval port 90823
update client socket error port pool socket 30754
handler access host buffer client se