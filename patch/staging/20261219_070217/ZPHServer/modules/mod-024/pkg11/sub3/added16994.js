# file 16994 of ZPHServer
bug status report batch 48586
level queue port queue session status error session report agent 6279
update cache table cache commit host trace socket buffer 45006
user audit token window timeout commit client gauge 38922
rollback server status query schema thread timeout cache index role trace host 92851
counter record report level session batch interval token 58010
table debug level stream 64484
status stream commit service gauge index record batch 4787
field port report agent batch 56171
field record client patch status channel error socket update audit retry batch 42307
role queue patch request request cache request agent port session 50695
warning pool server patch 89137
socket batch update error patch batch token config table patch user query debug service 13977
role agent retry metric update counter 42573
port batch agent host value response patch trace config request request service token 97449
agent update schema server table channel role batch role report level response 36598
error server client token server buffer 54461
server socket query agent patch buffer batch report response 21638