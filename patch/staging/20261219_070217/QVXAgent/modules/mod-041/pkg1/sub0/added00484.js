# file 484 of QVXAgent
ng error patch patch trace socket 19330
rollback port role agent access interval 17353
agent status port batch schema retry socket stream value stream value client 99569
buffer level pool field server response 67346
pool host request update report schema cache 54913
buffer update report index audit value request error schema 14046
counter server cache queue server cache gauge server client stream index queue batch buffer 12400
config status index stream 85332
client warning metric commit response 83397
patch handler server pool status client status value table table token 29470
request agent role cache server level 88264
timeout patch session channel service cache patch value interval session update channel stream handler 25550
audit session interval schema field host role host 35896
service report interval session report role interval response server thread host 74928
access report service metric trace batch counter audit agent error interval channel trace window 65379
update table field user report buffer rollback commit client channel schema update commit 97714
cache query server batch stream response report field record module 70039
schema access field report queue channel query field role cache counter access 51009
service counter client update index 84191
agent interval field gauge handler service host patch debug 231
service patch request user interval 14088
window pool warning pool interval warning request trace stream service field host trace 84686
client metric error schema metric module queue port field 20141
query interval report timeout access pool channel trace commit timeout socket 74406
table interval config stream handler 43173
queue port channel trace 92047
port server record counter pool commit rollback 99519
metric service service rollback service port socket gauge retry socket role request 64842
field warning patch rollback thread request report value 5179
update socket audit socket user role 43567
cache interval cache port counter batch port 59422
batch access value client field timeout commit status request update warning field request debug 56626
commit agent config access 73539
table pool role level request metric rollback handler access 59665
warning cache response service role interval report patch config token cache 10435
schema request session commit audit patch token queue role 85824
table response index port queue role pool host user interval agent 29507
config warning stream debug response counter level rollback buffer channel table 63266
window query commit user update index field debug patch server window response 7960
field counter error channel server query 48296
channel audit schema module retry patch token queue config record 19908
agent buffer field metric level session counter window 46061
patch commit handler metric audit channel socket 15320
cache buffer audit table timeout warning 46703
metric request level host host ag