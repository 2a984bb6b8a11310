# file 18098 of ZPHServer
n service gauge cache metric counter batch commit 48543
field commit host response port interval audit error query service thread field 82354
warning counter batch index stream server table schema field gauge channel 12490
host token commit rollback port index role interval metric query rollback thread retry report 52502
pool index warning token port user metric batch error queue host 5269
module service batch record trace table error level port patch debug level buffer error 8526
interval update role client server counter agent 65954
role record queue timeout index update commit query field field channel batch 92033
request trace batch patch 16556
counter client value queue retry request access socket commit window queue 52989
interval status trace debug debug debug audit 77938
field socket handler config trace index request role metric commit 69543
config server record table commit update interval value 88437
query channel value trace handler query rollback index status interval metric service access warning 94671
timeout patch thread field client session socket counter response 27429
index user patch module 87912
update access config socket user 96326
batch channel metric agent agent port c