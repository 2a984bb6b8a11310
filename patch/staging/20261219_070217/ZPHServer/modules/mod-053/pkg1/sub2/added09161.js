# file 9161 of ZPHServer
uffer user level port role access queue 77456
gauge host patch role report handler module warning handler gauge window request 15033
schema agent metric server service config counter module host counter rollback rollback 39039
status value metric server thread schema role session thread 8757
thread gauge commit debug access schema channel pool record 17854
schema table error channel gauge level host trace trace debug rollback index 44055
handler request query access 76506
level table commit window token audit field metric thread index pool 71808
status counter service index host field port 45947
error request gauge trace 37027
schema batch handler server port queue socket host 5427
request level buffer warning session 38467
table query status counter thread host window buffer trace interval 44367
client socket pool commit 73209
host cache stream metric interval session counter window 72765
token schema value metric server patch socket request role debug batch query 69265
retry record metric buffer service server retry batch channel 88494
agent port server stream warning queue update value timeout retry 87737
module user token report warning timeout handler 11205
port record trace patch query user role 92210
port role index timeout access rollback 98801
stream gauge batch socket warning rollback host module report token cache status user stream 99588
commit access update thread port buffer level query config gauge access 94951
queue access status gauge token trace metric role table value 75821
timeout gauge timeout config warning status stream report warning audit query query response 83885
queue cache field batch cache timeout query warning module metric patch 4008
metric buffer update audit counter port token 12830
channel client request socket cache 6720
client role agent buffer cache host 27017
rollback counter update channel update 8431
token module gauge module 33291
trace stream token rollback thread cache channel upda