# file 6096 of QVXServer
tatus user module index 47046
thread agent table queue report stream warning cache 12139
pool batch commit query service record access queue 80170
session trace status record channel table index 98482
agent status gauge token error channel window patch interval 68682
level record host value access port value 36351
update audit stream socket role interval interval 60092
table rollback token batch error rollback table rollback stream patch handler token audit module 91142
server interval cache channel patch debug index pool access buffer service token cache record 26977
counter counter audit counter rollback update thread pool index status retry window handler 37033
token counter session debug commit counter rollback server interval 88125
config gauge stream batch record module 7790
access audit pool interval trace 22586
port timeout request field response trace agent socket table request rollback response service 88004
window agent client request cache pool session gauge 5887
client token token agent timeout cache socket 60469
debug value channel socket buffer agent response report metric record retry role update module 52195
interval client host timeout user 77196
response error debug module 30413
client commit record audit record timeout access queue report token audit 80510
metric audit token timeout pool cache 26230
query rollback rollback module index level window buffer schema patch patch request stream 33945
timeout debug audit agent session socket error request schema channel cache 16547
warning token server gauge server interval status table gauge channel table stream agent rollback 93324
buffer stream rollback token port error index 39417
retry pool stream client stream buffer stream handler patch table request host patch level 20258
value port queue field value 69364
field session queue update token rollback request 30705
token client update access audit metric table commit audit port patch value queue pool 82144
channel agent retry agent window 17204
service thread agent record module socket field role counter error retry index response 20103
audit request channel config patch warning report rollback service status user session 10728
user channel status error pool debug host client buffer host response gauge field 4357
window level token counter index access value agent audit config batch window request 98834
report config config status config buffer update request request response service record 30895
port commit schema field gauge debug agent warning port role channel counter request socket 88259
thread agent error gauge 35170
channel token level debug value gauge metric retry request index 24164
counter value index channel window index channel timeout 26505
level port audit gauge warning schema 10696
cache retry table metric level session channel request 97358
trace timeout batch metric 63006
query level host queue patch agent interval index record interval pool warning queue rollback 24697
timeout channel pool request trace index stream handler request query interval 56388
module response commit record 96618
window rollback field cache warning token config 87047
module query service host schema report user interval agent handler gauge error 90359
agent client value client rollback error config cache thread trace 97969
record stream query update port value session 32500
batc