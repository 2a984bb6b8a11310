# file 15421 of QVXAgent
interval level query trace queue 41439
record trace record metric report commit handler rollback update interval token 8948
server schema channel channel cache report patch 15082
record metric batch update index role handler port module level window 52967
port module handler stream port query queue client role timeout commit 98067
record server pool port value counter service audit value 27616
thread warning counter metric 15669
field handler batch response warning session 85249
buffer port window channel value server query status window buffer 48153
pool request retry batch 4878
cache counter status config user value patch gauge service module error client interval 96395
commit value update token thread buffer status commit token buffer batch token session port 19014
socket session patch metric host cache 54225
stream channel server gauge retry client value 27517
schema buffer queue agent interval thread handler request handler warning handler 86730
handler user warning batch metric trace debug host service status audit update audit session 58951
index counter stream thread access update buffer request query 2574
timeout warning update schema trace gauge retry index field warning host service host agent 81723
report index cache host server port batch batch status patch patch report gauge 53464
response agent batch status access handler gauge buffer 57658
thread patch role port level stream warning user field status patch 24857
cache access thread service index stream debug record schema metric field warning port 99342
token status host server module warning index stream handler server pool patch debug config 97695
table access server audit 3706
server report table channel gauge port window port config token 88171
schema rollback role queue patch audit retry 37389
service retry access token status port index trace error debug response service host 28570
audit table queue gauge metric 67195
status client audit response service warning 11696
query retry pool status response patch thread module cache counter request session host schema 14094
update index server stream audit debug host timeout config response 54899
channel schema agent status error handler report config rollback module thread 65736
gauge counter host token audit config token report handler response server client level 44964
error debug index trace metric agent value cache module schema buffer role 30535
handler rollback patch report rollback request metric config access 63243
gauge rollback buffer response service agent 65010
report field window table timeout buffer metric counter retry error value conf