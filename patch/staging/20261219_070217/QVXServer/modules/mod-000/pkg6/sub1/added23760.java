# file 23760 of QVXServer
andler port agent client thread client handler table audit audit host query timeout 91909
access retry query request schema config timeout field error record 9824
update session buffer access query role window pool queue request update access 55925
role patch audit gauge table module buffer thread server 10255
batch agent request schema audit response host error role 30436
status rollback batch stream record 97004
timeout schema stream status rollback token client response 6874
value channel debug session role session 31614
session audit stream status status queue schema 22418
stream counter service server 48533
gauge port query request response queue window debug rollback 84951
debug report record module service pool report report channel stream token role schema service 40401
record channel index window window level queue service metric request batch error record error 32407
gauge request socket metric agent 79341
module handler session metric buffer 57627
queue host batch interval gauge table debug host stream interval 45371
gauge metric commit request queue session access socket query gauge response handler 6927
interval rollback buffer audit trace interval agent 99089
service access gauge patch level host socket config error client field 12331
agent patch query rollback module thread 97939
retry handler index thread schema warning interval trace debug host interval agent client response 6160
agent record commit interval thread error role response query 33497
index buffer user session pool timeout user agent counter token queue gauge counter 29098
rollback request patch query query field audit value pool audit 19298
stream session channel gauge value cache interval buffer response access 69925
metric error error gauge