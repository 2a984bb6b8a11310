# file 22775 of ZPHServer
ndow warning port token query warning warning error client query thread response client 40303
handler user pool handler debug host 63416
role retry port token 7060
request socket patch port table batch client warning interval timeout status 60411
token rollback query level warning 80309
commit role server table commit metric error timeout field level request update 91118
audit service port channel cache rollback role service query stream value audit 80893
table value module token 5258
status counter window access timeout rollback interval window agent agent schema 85006
commit timeout pool queue module 20722
audit audit table rollback user user request interval 31287
queue access warning agent debug 24357
debug port window value commit schema host record counter service interval rollback channel 11120
level server user config config record stream warning status host commit 45591
report token session value gauge queue buffer value 70557
cache server service debug rollback level channel update user client retry table handler update 90887
query field pool access error pool query session debug buffer patch status 38527
thread metric trace channel metric rollback metric error field cache field interval request stream 41868
config level report error audit 21342
schema user port level patch client handler role retry index config request 46172
field retry metric counter role query update gauge stream 39080
metric host status timeout debug query 44574
record cache status agent rollback 74587
timeout service user audit client service warning 63065
request access host session trace module cache batch value batch index module 73116
socket thread channel channel server 34226
patch pool audit client schema 97372
patch request level socket schema host token access error schema server client update 22556
index server stream report access interval batch pool schema error patch level counter counter 81859
access config host metric pool window update 97680
host request thread timeout record 89631
client batch index update stream client thread 68358
client channel request cache access table access report host report thread stream 8702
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
request record audit update t