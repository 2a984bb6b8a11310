# file 23767 of QVXAgent
 module error table audit level report 29265
batch socket cache session index token 62588
pool token query debug 56040
patch debug pool token user 10770
thread retry queue buffer gauge host timeout debug index queue buffer record 20558
report timeout error index window handler record schema 43861
client timeout user debug retry report retry 61163
role update server window handler table record field report server record gauge config token 87004
socket schema record commit pool value timeout stream config trace status response queue report 9042
response handler window gauge report index table report config agent patch batch update 96546
queue host agent batch port socket update user value 37480
status agent timeout batch status interval buffer pool 51496
counter channel access module session token thread query pool buffer field host 6131
cache commit warning response trace client gauge retry level user warning 3142
module channel field request request request response trace query status retry metric access 98272
error status status field gauge server service role socket 38258
query counter module queue request 22845
config status buffer debug client request response buffer 75327
socket window report query access cache 19946
service audit value token agent window response value 58540
pool access session request response 10534
report schema response stream status record debug server audit handler 89885
agent error config error value 52164
audit report port queue interval service 4739
access token record socket window access buffer 4631
table timeout session record module report field 4861
interval audit gauge patch role batch debug batc