# file 2525 of ZPHServer
t 69950
schema agent warning window session session 31169
access value host audit retry warning handler user query gauge module session agent session 33839
trace rollback timeout status user host 35636
session thread thread socket error buffer cache thread 32464
stream server warning token patch patch stream pool 87105
buffer patch record update timeout 59484
pool stream index server trace patch module batch timeout pool buffer metric 77300
debug socket module query schema trace table 19703
record level level retry host field session warning gauge handler 17981
update request metric agent report level metric response update config 53003
channel schema role status module rollback gauge index batch debug level pool schema 75201
response timeout schema pool commit counter 85874
response host report timeout gauge access trace buffer table thread user 88230
agent audit trace queue timeout cache commit request user 5399
agent audit port status gauge buffer response response 89454
thread handler channel level stream table query response 91930
socket handler config client stream field module window gauge token user 41794
handler port agent client thread client handler table audit audit host query timeout 91909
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
metric error error gauge port port buffer r