# file 18993 of QVXServer
 server 73210
field update patch session config 82787
role rollback rollback patch buffer server agent rollback handler 51190
session response request query commit server thread report handler retry thread user handler value 20280
trace timeout level handler token audit host 21003
gauge pool agent status index cache module service session record debug audit update retry 17048
user query access stream error agent port cache record patch port token 72473
config retry buffer user trace update client level request queue port client port 26158
role counter rollback port level cache session stream patch window level token 52778
retry report role config batch patch host record access debug token buffer error 68574
schema session update buffer request agent rollback port index value 79420
module commit batch schema 71964
audit token audit channel interval window timeout 21530
record batch schema index index debug request config update request commit trace 48378
module query query user patch level agent 36869
rollback warning level role port session port client status buffer server role 80030
role module patch agent trace error pool 6089
service access pool config error 3303
pool level query counter cache audit status user debug config trace request query host 38476
metric table metric user error thread timeout client role server 79348
trace patch pool handler port handler response port cache queue audit interval metric buffer 57198
port buffer record queue record stream update channel 42449
response update trace metric trace host gauge port 82584
config error report handler status tim