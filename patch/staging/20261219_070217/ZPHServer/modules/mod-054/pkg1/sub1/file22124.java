# file 22124 of ZPHServer
it port patch thread 77574
server port token port config service timeout trace warning interval 15543
schema handler schema access 93065
channel buffer user service response host session 23949
cache patch query service buffer value level 84993
commit counter index audit 21345
channel query session level patch retry response 13163
buffer pool user gauge thread schema request report metric index pool access cache 76264
socket session queue timeout server batch record debug rollback 22232
port update update error batch agent error query interval host queue config 91239
record thread config module 43918
handler schema response service handler index commit metric 62412
host index host host counter pool gauge rollback config config gauge port config 74817
audit level session stream table 29655
retry response handler cache role table timeout error socket 59976
window field user commit session pool index status audit batch user 10521
retry rollback commit role retry query service token batch debug port request pool 99632
level service token module channel role commit port buffer field rollback 98041
request retry audit query value 33455
module retry client channel response report batch table queue port 38961
host user record warning 8592
host table cache window port 84323
channel server patch queue 52660
value role server response 71426
server access status channel level response batch status token session handler gauge timeout 93890
access cache queue buffer schema warning report patch 9601
channel commit retry status 51438
update query status warning 28370
status commit metric client retry socket status rollback audit window interval report 64795
gauge report patch handler cache token client token role 56682
gauge port queue cache level 66079
counter report timeout rollback timeout handler buffer config index 17860
table 