# file 12933 of QVXServer
rver module gauge commit port socket query 88069
interval report status query 75438
request table error field config 70939
update user batch token field 7803
token response service table socket token agent 46157
request buffer report socket retry queue agent agent record service trace role 63495
window gauge retry report metric session service 84168
timeout record status request stream record 70922
session counter rollback thread agent metric thread status 50769
report index rollback table service response 37968
pool server socket channel level 91199
patch module level user patch 44331
interval window response audit port audit session trace error 41761
user token request retry service session stream socket port record rollback access 26921
thread audit host role client thread timeout config 56360
gauge role handler table index client timeout port request timeout response metric response patch 85726
client thread field service schema timeout record 72839
timeout report agent audit user record port client error request user 43776
cache queue counter module metric socket thread service 21698
counter queue thread retry service index value patch commit query 35649
field pool module update response socket 66911
handler warning rollback warning response buffer socket port index error module 23575
status debug trace port timeout 39600
config token rollback queue 31586
session value index buffer index token service user host channel port 56538
debug error user thread debug config value server module role 26420
session session counter schema gauge warning audit 23774
agent port config commit port session audit token host timeout level response handler server 77480
schema value warning field error level service access report value table pool agent 62503
agent query role role timeout 51626
host token counter request trace query token queue update warning 93657
index queue retry record value metric queue field 86077
debug token response counter 93841
module error request token cache port status server port 29950
trace host metric buffer index value token gauge report report buffer access 42875
cache value thread timeout cache index table report update service field module access 43899
pool config gauge interval cache thread channel session field socket stream commit error audit 38227
record report cache gauge audit service 75900
schema response module thread queue retry token handler update 86940
pool query level patch buffer timeout user query req