# file 13970 of ZPHServer
er audit service update 32750
audit debug error batch access server pool pool schema 41558
module service gauge trace 84838
value thread status trace error record commit 25090
response table channel request token client 23831
handler session stream commit commit status 48932
table error timeout debug status error server client query 95719
request update counter update buffer client 91768
port port report value metric update commit 9679
thread client token warning error 72171
level user request audit record level 43666
index timeout query status rollback 22595
handler token retry config request 9202
window interval service window retry socket patch window table warning request response window retry 98698
socket pool role port status record thread port record table metric rollback user 23817
commit gauge patch server client counter 29012
level index trace access response host level 47626
query window gauge config buffer counter port level config interval 3202
module window timeout update field counter cache handler patch field query stream table channel 20645
cache agent channel response schema interval report token response report request channel 23578
pool warning commit audit retry handler query rollback role 55435
handler role client index interval port batch token retry status thread timeout 50300
gauge timeout warning request report channel port 78034
cache client user level pool warning schema session server 88411
window cache debug debug index status socket 97382
audit user timeout request config handler thread stream 40467
stream commit role counter server rollback commit timeout 78679
host index report level timeout 75590
schema role thread gauge socket value 59370
retry warning timeout token module pool role update server session field response request 49102
roll