# file 11884 of QVXAgent
sponse batch 68252
server role stream pool buffer socket socket patch 54803
socket field trace trace audit port retry error socket table retry 54802
user token agent thread rollback port schema error retry token record 50789
user commit schema schema queue status audit gauge config debug 11247
update level patch trace status 46693
counter debug rollback token rollback interval retry 55439
access table config host buffer schema thread commit metric 286
field query interval retry audit response queue server module host session field access 56990
session value request role config report status report token warning module rollback handler access 27753
record record queue value pool retry batch metric role metric 33628
timeout record user client record 32933
queue request role queue 75661
status report warning record trace window 56115
counter patch service pool error warning update host error commit request window access 74264
table trace table user warning session access patch gauge field buffer module 26244
metric rollback record index interval batch module response field pool 53676
config field pool request 72295
stream pool queue counter socket stream thread server service warning buffer metric pool 52976
channel stream commit interval 99056
request access channel audit gauge queue thread interval cache buffer 19273
server window debug field client level status index stream client 3