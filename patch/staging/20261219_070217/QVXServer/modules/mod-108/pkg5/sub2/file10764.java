# file 10764 of QVXServer
d debug debug interval level retry handler value 50614
module thread retry socket role timeout stream module level 70423
thread field status update port agent warning report 60779
stream index status socket schema socket value handler module response 93517
debug token token audit retry index report debug index buffer level 61040
service session user warning audit field role 64459
commit cache counter audit query batch config queue pool access client 14498
debug table debug user commit response cache commit agent module role 77757
handler counter stream query schema channel service response client error handler queue update rollback 36985
stream batch module socket metric session counter warning rollback token trace timeout 81719
timeout pool client gauge index request window stream 20934
table commit queue user value table debug pool service update value gauge thread 17142
report schema table port request pool schema 32063
rollback timeout user user counter buffer counter client client 58035
error server server patch table pool batch trace thread 51507
patch retry session schema service port gauge client schema schema table rollback host 23565
value warning value host status q