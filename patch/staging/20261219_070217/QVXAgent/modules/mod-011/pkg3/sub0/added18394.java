# file 18394 of QVXAgent
host record 8739
counter audit access session window timeout access request status update access 82302
agent report index level stream server debug trace debug access counter timeout handler interval 75498
table client audit role record module update record audit stream agent handler socket 84379
buffer server user channel retry response module rollback socket 21557
retry window client pool index error cache trace update record 80859
socket commit interval request counter rollback window session table gauge status audit config user 14021
debug user timeout update index 81189
timeout host batch token value server query audit server user update rollback 91231
timeout socket record counter timeout service 69971
record index cache warning token agent module patch batch gauge level record service error 11644
queue metric status table token patch user table record 1041
pool role channel counter request counter index stream service timeout host gauge stream client 26647
agent patch cache cache retry 96196
debug update port retry agent thread socket trace warning stream server warning 23890
q