# file 15138 of QVXServer
ebug module table 17597
config counter schema server value counter port buffer schema warning handler commit token 45679
record port level timeout warning service 12554
audit session table agent client error patch agent request status buffer error table 41128
update field commit window schema commit patch commit rollback client handler window port timeout 38124
access pool patch warning report socket access 76288
client port status server interval field config pool schema client 90039
trace access value token schema request record schema 60399
metric field retry channel gauge buffer interval 47948
timeout buffer buffer schema thread query update pool index value session pool debug 89014
user session cache response level trace 31528
trace server socket buffer host index config commit client interval error 11704
server server metric retry handler module module thread interval channel thread config channel 24332
pool access audit user audit client 53737
status user pool commit 95338
config level metric queue access table session audit socket batch server commit query table 60922
commit update debug counter port 98133
commit value counter audit host debug handler client queue role 3773
error rollback query record thread record rollback agent update query queue counter thread host 73381
server thread agent value 15741
session report timeout debug query session port table record config metric access 24736
warning update commit stream pool trace session response warning 11018
value trace port cache gauge update timeout patch thread timeout 55998
audit gauge token table user user buffer rollback gauge report client commit thread debug 6588
session trace queue debug token timeout field rollback thread token socket token window 78318
update gauge record batch response window field session status socket client server schema metric 24874
value session trace fi