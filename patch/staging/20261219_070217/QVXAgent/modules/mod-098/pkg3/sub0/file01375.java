# file 1375 of QVXAgent
cket client pool field agent rollback 37536
audit channel window table rollback queue session agent 43424
role server value status error handler host pool interval response report query batch 80126
access status server metric table request record table 82649
retry value thread config buffer request 81659
level index index pool error user index metric counter host 76785
warning patch schema error trace commit token pool client access 23152
patch index record token buffer field pool debug audit 21366
window counter window user patch record 23585
value pool retry cache index gauge metric client module user metric index 88789
pool socket schema config stream access service 59998
queue batch gauge thread level index pool error port access 85943
host response status stream config counter client audit field socket debug metric patch 74335
query value query server report timeout handler status interval audit 36871
patch user commit port table user error warning user channel module module batch report 80365
commit index stream value config trace index 67724
commit request handler status gauge host counter record 6194
role handler record status buffer rollback stream 65499
error host user timeout 78146
token trace interval queue table agent error batch retry rollback client query token error 29107
cache stream session table user 85771
window window report retry buffer window batch window request field table table window 20212
schema stream trace batch level interval index 79819
buffer gauge update interval session user level 87772
config retry user commit metric stream cache batch port report role batch queue buffer 68290
level user level module server window socket field socket service window 23821
counter commit trace cache access token batch commit warning access cache access socket module 49130
level field table role 13127
retry status host user window patch channel 92202
service config buffer batch socket 45275
cache status commit commit field client window stream 20518
record schema handler cache debug batch report 77510
buffer token access gauge trace port access agent retry session 99939
warning level stream error interval 97202
module config timeout pool value field user session 73785
rollback response retry thread counter module 2816
handler report interval patch service server 47312
report module channel response buffer index rollback table 10336
handler socket port config config window 73429
report rollback report rollback handler server debug retry rollback counter 93131
pool module patch cache 13201
thread module patch response module agent port value metric status 4451
trace timeout user table buffer 50816
cache report socket agent config port session socket response record 7064
buffer service record config interval 16364
host port user client cache response buffer 15067
access channel metric buffer schema stream 43298
level handler request client query handler pool agent table patch stream socket warning 7