# file 1648 of QVXAgent
sponse 78256
retry module record handler 29550
server query client value access warning session pool session client pool value access 73192
level schema window patch host 17860
status agent timeout session interval interval counter 28091
queue token interval queue table timeout batch config counter timeout index retry 39373
pool warning server queue 52532
token retry metric rollback level pool 68134
status cache config warning window gauge record response audit socket window role interval report 36498
server client timeout stream commit module 2319
schema update socket server thread access pool 52618
port server role token commit handler batch pool table client 19098
server token level token thread response cache port metric retry audit agent 27950
user stream audit warning metric gauge gauge 34662
value counter channel rollback 34013
pool timeout handler record 12295
counter metric role trace buffer queue value stream server agent service module interval 22615
update stream warning token service debug 93235
response config channel config update retry status module debug access socket 7210
field retry commit buffer trace patch error update update server buffer error 90231
agent warning user error value level value level commit status value handler 59486
interval schema stream pool index request retry rollback patch audit agent error user request 80865
schema port stream timeout 47111
handler socket request status batch value queue query window server trace host session config 14922
request agent patch status role port status retry 20721
query handler record commit port 37527
role commit buffer report retry client stream port trace 97083
rollback response table schema index value config thread 69952
handler buffer debug config value handler patch request client pool module commit request 22579
error buffer patch stream access record session access schema config 33878
socket batch trace trace cache token handler update schema service 68496
service role agent cache session interval stream client config queue request role 75172
report table use