# file 14470 of QVXAgent
nfig module audit role pool 38115
request session gauge request window cache stream status batch port update 31529
gauge metric timeout rollback table 10643
agent timeout index report 15002
status token warning report handler gauge client module interval request 68302
socket value batch access pool user user stream interval schema session port 45512
gauge response gauge rollback update update service 85155
pool query table pool 77886
service level audit commit handler service gauge status role config update 61147
session host socket index handler 81046
access timeout counter response report batch queue trace response patch metric handler level 50889
request buffer role batch agent status 95585
channel client server module token socket access debug config table interval stream port request 9743
table patch debug warning level 39368
update interval patch debug timeout port warning user buffer counter handler 85968
channel cache metric agent response channel update 72612
rollback debug audit token cache trace window debug metric agent pool value counter level 61456
rollback update window session 13688
index interval record update gauge 46989
server debug pool config schema 9888
report gauge timeout patch metric error update thread query thread 90424
stream port cache batch response module buffer status port 90825
request config commit report audit role trace handler audit 