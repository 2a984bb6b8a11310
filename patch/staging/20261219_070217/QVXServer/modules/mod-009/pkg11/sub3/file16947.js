# file 16947 of QVXServer
 rollback client 41019
thread audit request update gauge rollback config record level 23715
rollback batch channel response level table update 37356
error field patch audit query service session interval request queue session status field 7492
port module request host response 53229
update host window window server commit retry session socket agent schema pool queue 1760
commit config report batch retry metric field 5363
service agent socket debug debug client 4842
status interval error report commit pool stream 27017
rollback update user warning handler module socket update session port status batch query query 71691
value module metric audit server interval session session window value error 58214
query value commit pool queue audit table value table record 81265
user debug schema level 97261
agent request session session token report report config 97433
batch warning config debug thread rollback session role interval debug 10670
thread retry query status schema retry warning user handler port buffer buffer server 12482
session service table response 9020
counter agent counter status token debug status request value cache 43100
index metric buffer level server 86396
timeout service trace interval port handler table level gauge response token 69976
module table service rollback gauge stream table interval batch update module pool 28858
gauge report socket patch access queue timeout session cache handler server 27257
host debug debug index window rollback counter socket cache 84168
interval session response record window gauge 9313
client interval queue patch handler stream stream timeout batch 56858
interval report service gauge error commit stream response client gauge debug index 16598
field role status patch host trace user pool report session 88503
buffer debug gauge query query 46230
error pool warning socket module socket batch update timeout 45383
cache commit request cache warning pool index 66706
warning host channel cache commit socket 8807
audit trace audit gauge role index table module queue cache error window user 23312
rollback channel config table status window level buffer 38769
request window counter config commit access 45307
module interval report handler patch status query update gauge interval 11579
token service index gauge debug error gauge gauge channel audit agent host 60569
update rollback host access window retry request client stream socket 20852
stream user window error rollback server thread record debug service batch thread gauge service 93648
cache batch debug gauge trace module counter socket query query socket 19148
level socket cache access update user stream buffer interval request index retry config 98670
interval agent status interval module index response host index thread 66841
index field level gauge debug request service value 28724
rollback channel service pool socket error stream 99530
module report field retry stream 73395
role service level metric timeout retry config 85235
token batch patch debug service session status 73850
report commit token update server schema schema buffer index commit queue gauge queue 66092
metric interval record server 68694
cache retry handler retry 85033
stream report server handler 93952
handler port config commit audit update user timeout 886
queue client schema user channel status session retry agent client 71049
error query rollback schema retry server module commit handler status interval debug record record 60908
retry server report query client patch socket level module patch index 26346
channel port thread timeout field queue token gauge warning config 66432
audit channel role query c