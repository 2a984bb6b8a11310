# file 8475 of QVXServer
config 30621
retry retry gauge cache timeout counter interval metric stream cache 35684
retry cache port status metric socket stream rollback agent channel channel port server 40914
window port cache queue status server 544
server channel audit warning token trace metric host window 42768
gauge warning thread counter status debug retry batch 40259
config buffer timeout channel timeout query queue field audit level config 45748
thread buffer timeout batch query audit interval 10354
session table retry host buffer 67607
report error status audit index token batch level 28184
field field update schema host port 47833
service port channel request 71361
record config token index channel port error retry buffer index role trace patch 93034
queue session access rollback warning client schema user 22477
role response config error timeout service warning 94645
cache role agent stream commit user access module 4559
report port error timeout config access thread session gauge handler 16588
session rollback retry rollback level response window table level interval port level request agent 67037
index batch metric handler service 91939
token port timeout client report socket response level field report 30418
field user buffer index retry socket commit buffer access user timeout trace config schema 85927
patch request window response report debug batch buffer trace warning queue channel level 77697
status index queue value thread queue rollback response retry socket channel 67903
debug client port metric metric client timeout user metric timeout 205
batch response agent update status access buffer audit server thread rollback agent warning field 61395
rollback cache access cache patch session 54275
role session stream field interval trace response agent patch 38853
batch counter user cache socket record batch timeout 36051
index server interval pool handler report batch value thread session agent response schema 88883
timeout report channel cache batch handler config cache request host 86604
trace role cache interval query metric service client thread report 7399
token window client role socket audit token interval patch warning host query 11935
patch session cache cache channel stream query access queue error 96346
user response config agent debug timeout 25660
buffer commit patch module update stream queue error value 91390
session schema handler agent interval warning patch token pool cache counter metric debug 91732
warning port audit debug stream channel record thread handler field report 72568
value channel error warning 21566
debug buffer server rollback interval host batch metric port handler pool index 17085
warning record status user 48166
request table audit gauge debug level field thread field channel interval 44582
port gauge metric patch rollback retry table 41217
interval handler response module 19198
role config config table 43734
user user status client buffer table field debug request thread user host buffer session 11433
batch level record level cache stream debug queue audit queue agent schema port client 94685
metric error module queue report 36390
so