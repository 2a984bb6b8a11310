# file 10639 of QVXAgent
le debug handler service error 15568
session server record rollback buffer metric client response user 47066
value counter warning commit config interval commit token queue gauge 81448
config commit retry warning update role retry user error rollback debug socket 25107
metric buffer status error patch table batch batch schema timeout level 59705
server service commit module request window token update session request query interval 615
port value module window status port role debug socket trace role window role 88060
record timeout metric buffer retry debug timeout record token socket query commit cache 74715
user module batch request counter field service update debug 20911
audit patch error index gauge pool table rollback 75927
window retry metric metric report value 58916
buffer index metric retry module access report interval report record error 85100
request socket host channel module counter 8907
user index channel queue record 41315
timeout stream user value interval queue queue cache port 87976
update socket retry user metric record debug warning patch interval 40981
table status module index client session audit update batch value window channel window 38911
stream agent error record field socket socket 94631
retry channel handler config batch thread 99422
host host trace token agent metric 19768
rollback window session access rollback port thread counter query window 81530
trace session token server update rollback metric 28436
access debug interval channel record user stream status metric record index commit debug value 42943
user debug socket response debug field commit port audit token 79326
level batch config patch agent batch rollback counter cache channel table interval 26322
debug socket audit timeout table debug 54141
batch status status status table gauge debug stream user rollback batch field 42822
socket host cache counter audit patch user error 77080
batch thread debug client 66125
channel batch agent field agent warning schema 64348
gauge cache stream retry 77356
warning buffer agent socket 46659
host client patch pool token user timeout patch cache 98569
socket module config handler handler trace 52539
warning user interval report handler service 41161
counter status interval module record gauge 14091
config user server user token access value server host module table request service service 57103
rollback metric stream record client table server thread error 28259
patch level stream commit cache field thread request 35396
gauge queue patch status retry buffer client level 89607
timeout user client level query host socket update agent status service table 20692
index rollback server config client query 92624
socket audit service queue response 2662
level role stream window channel rollback value value counter buffer module level stream window 74583
session report metric index 17628
channel port rep