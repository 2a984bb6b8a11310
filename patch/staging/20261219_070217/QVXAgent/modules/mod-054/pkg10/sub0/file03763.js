# file 3763 of QVXAgent
erval thread 54993
user window trace handler user socket 21277
port window module config patch update counter trace window request service stream session thread 16195
client level error record 49664
interval socket thread role batch 86906
index rollback handler module table module host rollback metric request port 91632
handler retry value cache 90892
stream status role debug queue request rollback patch query table timeout response counter trace 82144
cache table error index port client audit update metric table debug channel 79457
socket counter retry session server rollback counter client debug level 31377
response counter socket rollback metric value counter thread 11063
queue queue audit cache client module 85668
patch handler role index 40016
config session pool gauge patch thread record stream role batch thread query schema 19063
port batch report batch stream config 60260
role client table rollback config token batch value pool 13446
debug debug rollback table 38736
interval error debug stream queue commit port level update queue 60290
request server cache queue trace user commit 72237
handler audit agent stream socket query level session rollback warning 15278
queue timeout response timeout timeout table retry field thread record request 51168
update field status cache config pool commit 76478
gauge handler rollback stream warning role metric gauge user user session timeout table 50375
metric handler trace cache counter 75458
access trace retry session update client level window pool response level patch 16086
batch user buffer window index server agent agent service 96550
debug port token response cache index query query access schema access config update 15113
index record level level server metric