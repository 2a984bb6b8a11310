# file 9307 of QVXAgent
ror index host config service error host service 92951
update field table thread thread user 40864
value handler record metric gauge pool rollback patch query 6104
interval batch response service level 22679
host queue window socket debug report table port query interval 21510
role trace interval thread 31946
cache value pool index table audit error value schema status 66944
pool role counter window error error port channel queue query 35929
access user token channel access record 18303
channel thread buffer config 37021
report access cache record pool 73196
service index socket trace 78910
client interval rollback response trace status warning access user host error interval 94132
rollback record batch user window module update query stream role thread session response 42982
user channel gauge service server socket role role rollback 12923
queue rollback counter config queue timeout 83270
handler queue token gauge debug thread table queue 61626
value patch user session user window timeout field host access queue 56855
retry audit update response service field session thread config session host audit debug 98888
client thread module value error interval patch rollback 51593
client rollback socket user gauge 80801
rollback update queue stream agent buffer user cache queue port report 8868
value stream access service value 94004
port channel update window window interval table 13453
timeout queue window user status service trace interval buffer 75253
channel warning cache commit thread index warning field table trace counter buffer retry 44197
rollback patch record level 65388
pool window service buffer schema pool pool update gauge window field cache 84325
response stream batch socket thread host counter request rollback rollback client metric socket 22590
level query patch field host batch handler agent server buffer access query request 14151
user table report buffer session 9212
cache request handler index 60798
server buffer schema reco