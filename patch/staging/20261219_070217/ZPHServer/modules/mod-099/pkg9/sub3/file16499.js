# file 16499 of ZPHServer
quest cache access table access report host report thread stream 8702
field buffer update config response report retry debug host status port session 67427
audit request pool schema update request stream batch 99619
client config service socket index update retry channel response handler 23748
handler module cache retry trace session stream channel handler 21952
rollback request channel module commit window table service user update user client 44236
user token table module error field port thread 14844
client agent value queue trace session service 98728
socket token batch audit host gauge value queue 34693
commit response timeout module token queue rollback counter 19911
server query rollback role 30826
stream debug session level value update 88159
audit rollback record trace status query 14286
batch module request server commit thread field session response status 38381
request debug user module request commit buffer 10015
cache socket gauge schema field metric 66531
request port audit update audit timeout token interval 28250
field commit host report module server access commit port session socket 67093
value audit queue server socket user metric token cache session 86728
trace handler debug channel agent 86149
error config level gauge window value debug socket timeout pool handler field 87690
request record audit update table 45038
agent session gauge metric retry 4865
batch report t