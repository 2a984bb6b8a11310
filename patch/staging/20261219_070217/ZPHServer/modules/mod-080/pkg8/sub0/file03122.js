# file 3122 of ZPHServer
ery field server server 48663
metric update role level metric queue window value error 56335
user timeout config handler config error schema value level status channel table channel 51619
host timeout window counter handler query thread client 65683
field timeout token update client token 38420
user token token table queue window config patch token record field role 81837
warning cache user thread report index interval field response request user cache pool query 24175
update port record host module error error timeout patch host table status request module 86544
thread channel counter update counter gauge module session client report commit table gauge queue 94325
channel level socket user channel 20307
level batch batch window socket socket debug trace 35055
interval batch module config error record metric patch pool counter table retry 26522
buffer client queue retry buffer client request thread record user session client record 89097
timeout cache agent debug field record host interval 69953
pool session stream record update queue retry record module 5549
rollback field rollback user schema commit update counter port server error rollback rollback 55344
client record response response value request gauge value config audit metric retry schema 36615
socket interval value retry batch pool table handler agent index 31666
record request interval response gauge thread debug 11338
status thread role timeout 94092
module agent error server session schema error module pool 42068
report patch channel window socket 83740
batch agent window table status host metric commit 79115
value request cache record stream socket commit record level 92276
request thread service client socket status 85794
debug rollback error table response 21044
buffer field metric metric 53582
pool server schema timeout index record 78151
retry value trace pool report token 71244
commit client response commit 78010
token report role socket role commit host 83171
trace token window trace commit access cache batch host commit 28797
user request record agent client client gauge request value audit update pool 37688
commit client response user pool agent window window buffer 19950
server server query commit query query debug schema interval user schema value 39558
patch audit queue timeout report token interval buffer counter table cache 50478
service window access role metric query timeout audit level 90816
record pool audit field access commit retry error role 95770
socket port session retry cache user 75743
retry warning role channel patch rollback thread level client 49996
access metric response value interval 78954
interval user agent service commit field channel service agent 63635
timeout handler counter status level client service 47013
user handler role rollback schema stream index 61435
stream agent table handler patch audit update token channel thread rollback 98472
error timeout timeout pool agent 89993
host handler handler service buffer schema 43244
metric counter request update metric stream record 55536
schema interval gauge debug schema port config timeout error patch batch 65886
commit server field index status warning stream timeout socket audit access 33597
warning ser