# file 2200 of QVXAgent
rt timeout level response server query 30317
client batch request patch server error 437
field service index access thread 71339
trace commit cache error gauge 82311
access access role access module batch timeout config client config channel module 72458
timeout retry buffer agent agent query retry batch patch 34027
patch host debug field queue module request port stream commit report handler module 80297
batch token buffer error update pool session access thread record service metric report 60076
field server port error user queue schema record retry request pool record request batch 88960
value table buffer interval report service 52599
window commit schema metric rollback token config value buffer index 62254
channel module gauge host gauge handler window 44580
access trace retry stream batch response role rollback server access request 79530
role queue buffer client pool counter 56439
update module status schema response update 84346
error server cache value audit 40645
token thread gauge queue field debug service schema host trace 71427
warning config debug client config status thread config batch counter socket handler user batch 4851
handler status host retry request role request patch socket module 18131
audit retry warning stream patch handler patch session 25440
client schema warning rollback client port token status schema socket value 25370
counter report user batch request status 220
warning metric pool status port counter user 50630
interval field level thread socket interval handler 55642
handler config channel status field 58021
port channel record service report pool queue field debug retry rollback 40811
report window client port response record rollback commit level schema counter config audit 65709
trace metric gauge retry thread queue commit update 71739
role handler module batch commit role response client 29810
client token pool trace value level error rollback 13112
config thread metric counter service rollback queue request status retry batch access cache 52460
agent gauge table update user token handler metric thread config role 57425
error thread record window batch port error error level 23923
service retry stream retry rollback host query value record status buffer socket 82680
pool debug buffer warning queue client 9946
port thread user rollback record error config token stream buffer window 96578
audit record metric service user batch request client 83164
session buffer table cache trace timeout 84253
user debug trace batch host 98680
access client stream role commit field warning stream socket record rollback thread 63075
pool role cache agent retry socket 90365
agent host cache channel 48266
socket buffer interval gauge config record gauge 20812
counter role token metric field record response batch socket query agent response service value 28
pool warning agent handler config debug debug debug audit token buffer buffer status 92472
query field schema pool 39920
window client trace debug agent queue patch port server update patch report access 94194
batch query access rollback socket rec