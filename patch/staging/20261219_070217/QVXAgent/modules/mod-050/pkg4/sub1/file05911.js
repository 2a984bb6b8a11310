# file 5911 of QVXAgent
944
query query gauge value status access service record patch 28086
service service module value cache thread window debug warning buffer service response token 31633
service value user user request audit channel client error level status stream 35343
metric stream record trace 89904
batch rollback request audit role debug role 56770
session client interval schema token 91079
port server client interval 52290
window socket role token 51302
timeout module window rollback patch buffer rollback 24926
schema audit commit table role buffer agent audit retry channel 25735
update user rollback gauge field queue status interval commit debug config schema module service 7
socket query pool value 51905
status session channel schema pool cache field interval client handler field token 62463
trace socket table response agent cache interval client 54329
session status status window role window 91724
batch queue session access config response update value timeout stream session cache 37507
rollback report handler gauge patch status retry record port 94912
gauge cache socket rollback 28123
schema trace rollback channel table request buffer access 34364
update debug interval rollback query gauge thread update host table channel 48687
timeout index request buffer warning socket update port field field host thread interval channel 20529
counter table channel cache client role report access 72103
module server level update window status handler schema 43559
agent report schema gauge queue 30091
config user session handler channel batch rollback gauge interval field config 75498
audit host server batch trace handler table agent trace token timeout pool record rollback 63267
service record batch response report query batch agent field module query status window 27241
module trace value role pool user 96603
role channel user handler schema timeout 28736
channel user report patch user stream query 42793
channel response session batch 73487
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
request warning batch schema buffer stream cache rollback cache debug stream debug thread 15406
config server rollback request response error field metric role index update buffer host 57642
session token port service agent interval thread trace retry update counter trace gauge field 25774
timeout error socket handler agent client counter port 11785
error update client handler host gauge status status session warning 60069
audit cache counter status host access handler counter counter 4124
commit client stream audit request client rollback warning batch 44136
agent service re