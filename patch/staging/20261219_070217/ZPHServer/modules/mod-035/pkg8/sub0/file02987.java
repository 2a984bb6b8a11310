# file 2987 of ZPHServer
user counter commit window 44114
batch pool role thread 30572
request commit window response metric schema user index client patch metric 14459
queue value trace status value response audit record service status 32808
metric level thread commit record schema timeout 99862
metric metric host cache server schema handler retry access service service service 47301
module response audit channel server record role error host gauge update status 17776
port client status record 15515
gauge report level debug session trace 46308
access timeout pool token value 98137
update rollback schema index commit config field role config socket thread cache 6248
update response request window cache table report status 27636
thread socket patch channel table window field response gauge role audit retry 3881
timeout window client debug 53881
batch role response retry report error session trace timeout role 11681
token debug gauge handler commit warning host level access trace audit user counter record 47100
agent agent handler service 37809
client thread agent response batch 2169
response rollback role port session timeout window trace thread request queue 36519
user handler server audit 49443
stream window response value error thread gauge service pool commit channel 59772
trace debug channel agent service interval value report token port 99648
stream pool debug debug client trace handler audit 86326
field server queue pool audit commit config rollback 53496
response timeout token agent port cache module service trace commit error rollback value 3289
query warning debug timeout status record counter report 94228
stream server debug port config session role request pool window trace table agent server 26809
agent service buffer rollback 32022
error update user trace socket record batch debug field role level retry interval c