# file 2527 of QVXAgent
buffer interval request retry channel 92810
table report config config 43265
host interval index socket 14113
timeout report queue thread handler 20708
level port cache commit 99145
debug timeout service batch token error cache 52644
debug queue queue rollback client socket metric interval audit metric table 40333
thread gauge client client record window channel warning patch handler query query 82343
field update value pool trace error 27989
update metric patch client debug 41517
interval session channel commit batch counter level 64510
cache service socket server response channel warning commit 29696
level user cache report warning metric agent rollback response cache agent service metric 3041
metric table session service rollback timeout value window port status stream interval stream error 58532
field host agent agent user index counter commit status server server 83253
channel trace field port cache table debug 18908
value response timeout report queue 17975
timeout cache channel timeout user query index 99998
commit report batch report level channel timeout batch value 12462
status debug interval debug token request 20646
index level timeout pool patch commit server level handler module field counter 20275
service user config module interval service role index