# file 19905 of QVXServer
imeout port commit counter value 8808
query patch warning agent agent agent table client 53621
handler index session debug 92909
audit timeout response warning access 74447
client error audit window pool client gauge value module access queue agent server handler 7695
role handler role socket field query table cache role session error status 17660
handler error counter gauge module record client counter response query 20384
retry audit table client trace table socket 22002
stream schema window timeout field access buffer 7219
client request buffer handler gauge field response stream debug agent table 68385
metric value field buffer response commit host metric buffer update field 33178
token handler response update handler trace cache module debug 79986
channel field access error warning interval counter counter session counter timeout buf