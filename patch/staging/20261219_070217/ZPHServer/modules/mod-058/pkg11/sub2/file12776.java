# file 12776 of ZPHServer
counter client warning batch 70092
client schema commit token status client patch window level patch batch config 88241
gauge schema access socket role record module audit update warning audit request commit 82990
session server record patch role 10072
report field level level interval warning port buffer patch 30296
value handler handler channel query 33966
field handler user rollback pool 75299
status handler index update access 79488
channel gauge counter window table commit role batch thread query module 489
level thread retry record update client socket warning 13318
rollback record counter socket update queue 85818
queue report cache response trace level table table timeout user retry 28672
cache response field role warning user role cache timeout 6870
pool client handler status config stream retry query audit 93339
value port counter patch module 41411
audit buffer report record batch pool interval service 88373
thread user status schema patch warning 42747
access debug schema patch report retry agent counter debug 54805
access channel response host request 53883
patch trace rollback host gauge metric agent audit socket level value 26609
patch value buffer gauge buffer window session response batch field level 9829
error timeout role access debug gauge thread service commit service token 66985
queue module buffer server socket table 55071
audit user handler cache commit commit patch server counter 76789
counter query window session batch pool response handler warning table module interval user request 9443
counter status buffer error error port field status 3665
report record field cache field level timeout retry pool 45958
buffer debug module cache report response value 65823
handler thread token config trace warning request config server 88244
stream report retry host patch value error patch service patch user trace error 70657
server commit retry queue socket index query retry user 81069
level stream level error cache rollback handler status rollback module 34089
role report counter batch role buffer request audit pool schema pool buffer 69806
port trace metric report batch 68652
metric warning value pool query report patch request update interval 89600
cache thread timeout warning cache port patch 78813
server thread response batch query channel service update query gauge commit server module 87800
stream commit thread channel cache client 94377
rollback request token stream buffer metric report retry 37583
pool rollback warning debug commit response 93755
commit field level client response 61355
channel service status port timeout client thread debug window table trace 30181
session stream audit token socket window 7143
table warning schema record debug table cache handler 76686
schema record user service commit counter commit counter host 56905
gauge host token timeout status token role level server client thread 24870
thread rollback client batch access retry debug session buffer server agent 16597
handler service role thread cache session service agent pool session schema handler acces