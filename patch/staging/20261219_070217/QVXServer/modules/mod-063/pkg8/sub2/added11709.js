# file 11709 of QVXServer
el response session batch 73487
response handler field agent debug 59739
port channel config window role response client retry access config batch socket timeout 34658
record warning access access debug stream socket socket stream port request 7781
session schema rollback cache field 74122
port metric client level session table cache thread host patch host 33972
service gauge index rollback access socket timeout debug timeout schema window thread 21239
module metric queue client value level table query thread retry report trace request session 86720
handler channel user index buffer cache report cache audit status record 26761
retry cache response server warning channel window 74870
gauge client warning stream 21251
update retry handler queue server 97376
buffer update batch config queue token warning client warning schema token 3814
warning commit port batch debug rollback trace gauge retry client update session request channel 4537
role config trace response channel index thread debug buffer table handler response session user 76043
patch status level module record session value session 64640
retry commit access batch session 45548
buffer response gauge audit 34208
rollback value thread schema patch host 66520
service query field host client batch access field session host query role 6620
retry error debug thread request index report window record interval 45387
table warning channel trace socket thread commit value value 89727
level agent server value pool 75468
queue response handler host trace 89114
cache record status stream rollback debug counter value gauge query cache commit user debug 8803
access batch port gauge service handler warning host 14667
port rollback timeout response value level service config user status module session request queue 92287
agent batch port config session 7057
index module value record level debug query table level request trace buffer host 64227
warning user socket metric stream channel user commit trace table retry field 35815
config timeout value table role client 71240
user token batch buffer cache 11058
retry index commit status interval queue queue response timeout handler metric timeout 99109
error config session client timeout schema index level port host service port thread timeout 51655
trace request queue field buffer pool timeout audit 48441
config gauge retry timeout handler socket session timeout agent client 57285
rollback record server update 44052
record rollback debug agent buffer timeout channel handler module session interval field batch 91073
rollback access field config window stream token stream thread retry query error 61552
agent module host channel trace server 7271
request warning b