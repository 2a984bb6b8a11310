# file 7495 of QVXAgent
t record session 45125
metric record metric rollback debug patch level schema pool handler gauge 9685
session counter value token stream socket commit trace channel handler patch rollback error 3208
report pool buffer pool config metric channel channel table 35441
stream metric stream thread table trace stream user 78750
record buffer host debug report counter 59935
role stream session user index patch user status role 75015
port counter index timeout stream 25484
thread access timeout pool request buffer role queue agent user session request counter debug 40039
user queue config metric record host status batch 88834
gauge cache value warning role 67096
level host service role commit socket token queue 52002
access agent handler counter report module warning client 55173
table handler report response stream trace counter metric port server gauge session user client 84089
pool error field client socket query debug pool port query trace 18832
queue schema config warning session report record timeout queue request rollback buffer 78903
channel query timeout buffer audit window module handler role pool response role config cache 51366
counter agent error buffer trace queue request update queue value access 94048
schema record pool error commit server trace timeout 67926
port access socket queue handler update index user patch 81766
schema queue metric patch query rollback table table update 94344
audit field cache metric buffer value batch role 78656
update warning thread interval record batch timeout 97096
audit queue access table thread level gauge level role level pool timeout 61331
token stream queue thread field client 60260
query query audit error 52103
field agent user debug socket audit warning report trace 38755
level retry thread socket trace client patch batch host field debug report 48182
table level query debug 44250
trace server module server service service request report module queue role index report 27001
channel server module table table query token query commit patch tabl