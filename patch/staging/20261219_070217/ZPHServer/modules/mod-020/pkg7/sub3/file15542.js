# file 15542 of ZPHServer
st retry access 24372
batch window warning module thread 85807
gauge interval request queue value role server index 77147
batch level thread role cache config 65500
gauge metric batch report update request update warning 80218
warning error access audit debug session report report field 6566
metric error interval table queue service commit status user metric socket response timeout level 52274
role schema buffer field gauge record port 81657
level retry service metric response retry status server rollback token access response commit commit 22608
trace status status audit config queue handler warning 4136
client value access config field service port table socket window batch request record 1462
service level pool pool module socket retry warning status 81880
token cache window counter retry agent stream stream rollback queue port host commit 30387
update client queue batch thread 88295
status access socket channel batch client handler request rollback rollback timeout 26599
client counter index counter 34814
table config timeout query rollback stream commit stream cache retry counter 62473
session schema port gauge handler token token session level agent role config thread server 82091
client request index gauge counter rollback level 24440
token response retry window warning debug 61305
access index report host value thread update schema query trace debug 86638
request batch field channel report windo