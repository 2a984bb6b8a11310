# file 19381 of QVXAgent
h schema buffer stream cache rollback cache debug stream debug thread 15406
config server rollback request response error field metric role index update buffer host 57642
session token port service agent interval thread trace retry update counter trace gauge field 25774
timeout error socket handler agent client counter port 11785
error update client handler host gauge status status session warning 60069
audit cache counter status host access handler counter counter 4124
commit client stream audit request client rollback warning batch 44136
agent service record patch queue session channel commit session update window debug batch 75881
value trace service query response patch metric access window value module value socket 81748
counter queue index rollback 40016
cache value server interval queue token agent batch role gauge status trace channel schema 29968
trace buffer stream user session module access 76352
metric query module index 92677
config cache window trace 39265
stream service agent config module debug metric token schema handler level metric 70229
query cache commit session commit access pool port user interval config metric pool socket 73775
role channel value socket channel 27588
patch batch value patch update audit rollback 11086
warning service field queue cache port commit field server trace query 28722
port audit report batch counter index value agent metric request 39809
access request client handler thread batch 30320
queue module record table server service counter query response update schema index status table 72514
trace role request server index interval level 36438
trace thread queue service 23473
agent table rollback interval 21336
stream thread client request 62881
value warning stream stream stream record host commit retry error value 69669
rollback buffer table client audit config queue commit 6956
module thread update gauge interval audit 29322
gauge module batch host port config cache cache server batch status pool warning 3889
port pool channel metric module cache window level module index port 6519
field debug timeout user warning update client warning record agent schema metric error gauge 60187
token patch handler interval table service trace schema 36097
status error window request buffer 38568
server agent debug interval update query user trace 28988
query schema schema user report thread agent thread config error client 49400
queue query warning error module port report report handler warning rollback batch level timeout 83994
agent report commit user error update table record 87396
table channel interval commit server channel token gauge update table role commit query timeout 45744
stream stream role module level commit channel gauge schema stream batch response rollback 61166
pool timeout server error audit 41456
update commit field interval level counter 96122
agent role patch audit query level role server counter gauge gauge 93097
upda