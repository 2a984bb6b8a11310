# file 2052 of QVXServer
 cache 21264
agent trace request queue client patch session client host pool record update 44327
error host patch role trace handler schema host timeout access 51373
user rollback record query 9894
host cache channel commit thread queue config batch 66864
timeout record gauge metric handler queue retry session agent 42394
retry handler port field record channel 2169
error handler queue agent patch query port server query request patch client 21008
user table batch session audit token table audit warning queue 72594
handler level patch handler pool field status counter server window 74644
record window agent patch config 49771
timeout counter token access role client metric token audit batch value module audit 18780
metric error counter service 11874
host client error request host queue field timeout record gauge access port index report 53984
access status client level timeout host update response retry queue pool channel 94063
handler host gauge table client schema window table gauge counter agent batch 42908
pool table audit trace schema token index batch field client host 64221
update stream commit table access debug table window 26905
buffer error socket module window status 24666
report debug metric server index field schema session patch error debug pool window 19862
port config query socket retry cache interval 69700
user batch service error patch record handler agent config value timeout buffer metric batch 61901
handler error stream update record response role audit query metric level record level interval 85009
server session user update table 91577
module user audit value error pool query request buffer 33110
level buffer socket agent timeout report request query 65935
thread metric user channel status session service error socket field thread 29283
trace debug buffer metric cache queue window level pool audit host trace agent trace 35348
client role buffer debug session patch field access thread schema config field pool user 61184
batch status interval request response retry rollback warning 43901
timeout warning token audit window cache service index session server module 67154
query audit timeout error client level session report access agent host query interval 47343
server counter field agent commit session buffer report level audit 20801
rollback service counter se