# file 3577 of QVXAgent
0
debug server request rollback update port 71523
config query retry agent level gauge agent 95983
channel patch rollback query token status 10060
counter timeout session status server batch window pool 37362
schema token report warning interval gauge queue level 91203
status window rollback query role user trace config response field port retry timeout 48655
table token timeout window host module rollback service 71604
response rollback thread window window module error 41984
role user value value config server thread level 65264
session token debug server pool 76465
host batch access commit user pool 90674
update channel buffer queue debug user handler access 67474
update debug timeout warning channel socket window 93014
counter debug schema stream counter debug queue channel warning audit counter server 81471
trace index gauge access index stream module client window debug service patch handler error 65430
access retry req