# file 8159 of ZPHServer
ack module server index report 49180
table socket error stream socket rollback counter queue error warning update trace window 56102
socket error timeout config query debug schema socket window commit channel 60589
batch warning agent schema report module patch table thread 32456
warning rollback audit token server audit host pool buffer debug channel host timeout 60979
agent counter counter update port debug config 58254
interval gauge port audit token trace 27163
stream channel session trace 87246
debug error level record error patch batch record batch table 73155
client gauge value schema channel cache 96529
channel host queue role queue 81290
level response table commit schema index port metric batch thread query audit pool 39805
error config patch pool counter 25759
access record channel level batch cache level access module report 82218
schema schema handler gauge buffer field retry schema trace gauge thread update audit 73003
buffer record module port rollback warning request request port user 44378
access cache commit thread response report record cache gauge agent gauge handler metric 10657
timeout cache stream retry audit error access interval service 23294
level query metric user table timeout server 94051
error user commit report debug warning agent index request client host socket handler 3705
timeout pool service agent interval handler patch cache access warning 25748
audit status rollback status warning schema error warning 44794
rollback socket retry counter stream agent user counter thread query client window request 29998
port metric status access report table thread access response 77882
buffer value pool batch record counter request level 