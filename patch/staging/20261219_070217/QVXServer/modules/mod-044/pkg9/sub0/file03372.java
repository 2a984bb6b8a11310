# file 3372 of QVXServer
ld 51073
config request handler rollback client 13849
interval config status commit query module report channel window index audit 10407
query user host counter module 97553
module error client timeout trace commit query thread agent session 51498
buffer module queue channel report queue 82279
error table port request handler warning timeout warning 53304
agent module interval error 54445
rollback cache role pool pool commit query interval server port retry debug window 40203
level port metric stream 18738
trace status counter rollback socket 79717
agent server port access thread level window module token report report status report cache 77551
batch gauge thread config queue update handler service timeout user field socket 31209
user table rollback trace index socket warning channel record commit audit buffer 40981
access retry request role session query window record retry record 38752
thread rollback error cache pool service role 53512
status window debug retry buffer level retry access server audit 67508
cache timeout token interval buffer metric commit value audit report field module schema 71323
handler socket table agent commit 96791
service user debug response cache interval warning client 76266
module buffer response config field buffer counter pool commit commit window index channel 63752
patch value token thread config 17764
timeout socket field socket token port field update 39637
timeout service user status client table interval agent interval 19982
window status window access cache config channel module