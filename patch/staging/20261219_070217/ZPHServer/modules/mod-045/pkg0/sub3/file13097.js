# file 13097 of ZPHServer
etric port response timeout query report config batch token error schema request 90039
thread error role token client 89702
client gauge host record interval window client value 80504
counter service batch status cache module update schema buffer handler field update level retry 93173
server rollback patch timeout query status access level level report agent 81799
access patch audit schema server channel agent value socket rollback 63607
token counter error error debug error 18669
commit cache agent commit access token metric commit cache access 81866
level schema role pool batch module token 71888
module session service window access timeout error status token 475
agent retry table channel batch 43369
report access status patch error batch agent cache config 95400
pool pool commit request status buffer warning status 52357
debug cache response socket level 45935
status trace field commit 21166
index rollback query batch commit interval 29504
channel field request rollback commit warning port module trace schema gauge index debug 14590
access query patch cache error debug module handler 59610
queue channel schema pool update commit channel audit field record 22500
commit timeout query channel field 47627
schema stream value thread level server batch 29791
index commit session field 51073
config request handler rollback client 13849
interval config status commit query module report channel window index audit 10407
query user host counter module 97553
module error client timeout trace commit query thread agent session 51498
buffer module queue channel report queue 82279
error table port request handler warning timeout warning 53304
agent mo